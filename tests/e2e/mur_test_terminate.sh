#!/usr/bin/env bash
# SIGTERM while an untitled text is changed: the text goes to Namenlos.save in the home
# directory, standard error names it, mur ends by the signal with the terminal given back.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_mur "$prog"
e2e_wait_gone "MUR Version 2.0"
# Datei / Neue Datei anlegen
e2e_keys M-d
e2e_wait_for "Neue Datei anlegen"
e2e_type "n"
e2e_wait_for "Namenlos"
e2e_type "ohne Namen"
e2e_poll "the typed text" e2e_screen_has "ohne Namen"
pid=$(e2e_program_pid) || e2e_fail "mur's process not found"
kill -TERM "$pid"
code=$(e2e_wait_exit) || exit 1
[ "$code" = 143 ] || e2e_fail "exit code $code, expected 143 (SIGTERM)"
[ "$(cat "$E2E_DIR/Namenlos.save" 2>/dev/null)" = "ohne Namen" ] || e2e_fail "no Namenlos.save in the home directory"
e2e_screen | tr -d '\n' | grep -qF "gesichert in $E2E_DIR/Namenlos.save" ||
    e2e_fail "the recovery file should be named on standard error"
e2e_assert_terminal_restored
e2e_pass "SIGTERM keeps an untitled text in Namenlos.save at home"
