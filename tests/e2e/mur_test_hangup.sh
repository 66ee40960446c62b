#!/usr/bin/env bash
# A hang-up while a text is changed: the text goes to a recovery file beside the file, the
# file itself stays as it was, and the terminal is given back in its old state.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="printf 'original\r\n' >text.txt"
e2e_start_mur "$prog" text.txt
e2e_wait_for "original"
e2e_type "neu "
e2e_poll "the typed text" e2e_screen_has "neu original"
pid=$(e2e_program_pid) || e2e_fail "mur's process not found"
kill -HUP "$pid"
code=$(e2e_wait_exit) || exit 1
[ "$code" = 129 ] || e2e_fail "exit code $code, expected 129 (hang-up)"
[ "$(cat "$E2E_DIR/text.txt")" = "$(printf 'original\r')" ] || e2e_fail "the original file was changed"
[ -f "$E2E_DIR/text.txt.save" ] || e2e_fail "no recovery file text.txt.save"
[ "$(cat "$E2E_DIR/text.txt.save")" = "$(printf 'neu original\r')" ] ||
    e2e_fail "recovery file holds: $(od -An -c "$E2E_DIR/text.txt.save")"
e2e_screen | tr -d '\n' | grep -qF "gesichert in $E2E_DIR/text.txt.save" || e2e_fail "the recovery file should be named on standard error"
e2e_assert_terminal_restored
e2e_pass "a hang-up keeps the changed text in text.txt.save and leaves the file and the terminal as they were"
