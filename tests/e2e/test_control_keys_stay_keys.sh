#!/usr/bin/env bash
# In raw mode Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys for the program: none of them
# interrupts, stops or freezes it, and the menus still answer afterwards.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"

for key in C-c C-z C-s C-q; do
    e2e_keys "$key"
    # the key reached the program when the program answers the next key
    e2e_keys M-o
    e2e_wait_for "Farbpalette"
    e2e_keys Escape Escape
    e2e_wait_gone "Farbpalette"
    e2e_screen_has_exit && e2e_fail "$key ended the program"
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)
    [ "$state" != T ] || e2e_fail "$key stopped the program"
done

e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "Alt-X after the control keys: exit code $code"
e2e_pass "control keys reach the program as keys"
