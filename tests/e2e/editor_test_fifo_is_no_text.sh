#!/usr/bin/env bash
# A FIFO given as the file to edit is refused at once: the program must not wait for a
# writer that never comes. The host program ends with 1 when its editor is not usable.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="mkfifo pipe"
e2e_start "$prog" pipe
code=$(e2e_wait_exit) || exit 1
[ "$code" = 1 ] || e2e_fail "exit code $code, expected 1 for a file that cannot be read"
[ -p "$E2E_DIR/pipe" ] || e2e_fail "the FIFO should still be there"
e2e_assert_terminal_restored
e2e_pass "a FIFO is refused without blocking"
