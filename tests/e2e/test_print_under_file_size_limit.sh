#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) a job of 500 labels does not end the program: the
# write fails, the job is shown as the printer failure, and zak keeps running.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="ulimit -f 64"
e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_keys Tab C-y
e2e_type "500"
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "j"
e2e_wait_for "Drucker ist nicht betriebsbereit!  Druck abbrechen?"
e2e_screen_has "Fehler" || e2e_fail "the failure has no title"
kill -0 "$pid" 2>/dev/null || e2e_fail "the file-size limit ended the program"
[ "$(stat -c %s "$E2E_PRINTER")" -le 65536 ] || e2e_fail "more than the limit was written"

e2e_type "j"
e2e_wait_for "Disketten Etikett 3.5"
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Disketten Etikett 3.5"
e2e_quit
e2e_assert_terminal_restored
e2e_pass "a job under a file-size limit fails as a printer failure"
