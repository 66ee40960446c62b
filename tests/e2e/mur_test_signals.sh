#!/usr/bin/env bash
# Every signal that would end mur, sent from outside while a text is changed and the note pad
# (Shift-F2, C:\AUTOEXEC.BAT) is open with a change of its own (the crash signals too): the
# text goes to text.txt.save, the note to AUTOEXEC.BAT.save, the files stay as they were, mur
# ends by that signal with the terminal given back; opening the file again names the recovery
# file.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

for signal in INT QUIT USR1 ALRM ABRT SEGV RTMIN; do
    number=$(kill -l "$signal")
    E2E_BEFORE_START="ulimit -c 0; printf 'original\n' >text.txt; printf '@ECHO OFF\r\n' >AUTOEXEC.BAT"
    e2e_start_mur "$prog" text.txt
    e2e_wait_for "original"
    e2e_type "neu "
    e2e_poll "the typed text" e2e_screen_has "neu original"
    e2e_keys S-F2
    e2e_wait_for " AUTOEXEC.BAT "
    e2e_type "REM "
    e2e_poll "the typed note" e2e_screen_has "REM @ECHO OFF"
    pid=$(e2e_program_pid) || e2e_fail "mur's process not found"
    kill -"$signal" "$pid"
    code=$(e2e_wait_exit) || exit 1
    [ "$code" = $((128 + number)) ] || e2e_fail "SIG$signal: exit code $code, expected $((128 + number))"
    [ "$(cat "$E2E_DIR/text.txt")" = original ] || e2e_fail "SIG$signal: the original file was changed"
    [ "$(cat "$E2E_DIR/text.txt.save" 2>/dev/null)" = "neu original" ] ||
        e2e_fail "SIG$signal: text.txt.save holds: $(od -An -c "$E2E_DIR/text.txt.save" 2>&1)"
    [ "$(cat "$E2E_DIR/AUTOEXEC.BAT")" = $'@ECHO OFF\r' ] || e2e_fail "SIG$signal: AUTOEXEC.BAT was changed"
    [ "$(cat "$E2E_DIR/AUTOEXEC.BAT.save" 2>/dev/null)" = $'REM @ECHO OFF\r' ] ||
        e2e_fail "SIG$signal: AUTOEXEC.BAT.save holds: $(od -An -c "$E2E_DIR/AUTOEXEC.BAT.save" 2>&1)"
    for saved in text.txt.save AUTOEXEC.BAT.save; do
        e2e_screen | tr -d '\n' | grep -qF "gesichert in $E2E_DIR/$saved" ||
            e2e_fail "SIG$signal: $saved should be named on standard error"
    done
    e2e_assert_terminal_restored

    # Opened again, the file is older than its recovery file: a box says so first.
    e2e_type "$(printf '%q' "$(readlink -f "$prog")") text.txt"
    e2e_keys Enter
    e2e_wait_for "MUR Version 2.0"
    e2e_keys Enter
    e2e_wait_for "Es gibt eine neuere Sicherung"
    e2e_screen_has "text.txt.save" || e2e_fail "SIG$signal: the box should name text.txt.save"
    e2e_keys Enter
    e2e_wait_gone "Es gibt eine neuere Sicherung"
    e2e_wait_for "original"
    e2e_keys M-x
    e2e_poll "the program opened again to end" e2e_prompt_is_last
    e2e_cleanup
done
e2e_pass "INT, QUIT, USR1, ALRM, ABRT, SEGV and a real-time signal each keep the changed text in text.txt.save and the open note pad's in AUTOEXEC.BAT.save, end mur by that signal with the terminal restored, and the file opened again names its recovery file"
