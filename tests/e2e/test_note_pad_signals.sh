#!/usr/bin/env bash
# Every signal that would end zak, sent from outside while the note pad holds a changed text
# (the crash signals too): the note goes to NOTIZ.TXT.save, zak ends by that signal with the
# terminal given back, and the note pad opened again names the recovery file.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

for signal in INT QUIT USR1 ALRM ABRT SEGV; do
    number=$(kill -l "$signal")
    E2E_BEFORE_START="ulimit -c 0"
    e2e_start_on_desktop "$prog"
    e2e_keys F4
    e2e_wait_for " Notizblatt "
    e2e_type "Notiz vom Tag"
    e2e_wait_for "Notiz vom Tag"
    pid=$(e2e_program_pid) || e2e_fail "zak's process not found"
    kill -"$signal" "$pid"
    code=$(e2e_wait_exit) || exit 1
    [ "$code" = $((128 + number)) ] || e2e_fail "SIG$signal: exit code $code, expected $((128 + number))"
    [ ! -e "$E2E_DIR/NOTIZ.TXT" ] || e2e_fail "SIG$signal: NOTIZ.TXT was written"
    [ "$(cat "$E2E_DIR/NOTIZ.TXT.save" 2>/dev/null)" = "Notiz vom Tag" ] ||
        e2e_fail "SIG$signal: NOTIZ.TXT.save holds: $(od -An -c "$E2E_DIR/NOTIZ.TXT.save" 2>&1)"
    e2e_screen | tr -d '\n' | grep -qF "gesichert in $E2E_DIR/NOTIZ.TXT.save" ||
        e2e_fail "SIG$signal: the recovery file should be named on standard error"
    e2e_assert_terminal_restored

    e2e_type "$(printf '%q' "$(readlink -f "$prog")")"
    e2e_keys Enter
    e2e_dismiss_startup_box
    e2e_keys F4
    e2e_wait_for "neuere Sicherung"
    e2e_screen_has "NOTIZ.TXT.save" || e2e_fail "SIG$signal: the box should name NOTIZ.TXT.save"
    e2e_keys Enter
    e2e_wait_for " Notizblatt "
    e2e_keys Escape
    e2e_wait_for "Soll die Änderung abgespeichert werden ?"
    e2e_type "n"
    e2e_wait_gone " Notizblatt "
    e2e_keys M-x
    e2e_poll "the program opened again to end" e2e_prompt_is_last
    e2e_cleanup
done
e2e_pass "INT, QUIT, USR1, ALRM, ABRT and SEGV each keep the open note in NOTIZ.TXT.save, end zak by that signal with the terminal restored, and the note pad opened again names its recovery file"
