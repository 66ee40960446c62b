#!/usr/bin/env bash
# A printer that stops taking bytes (a named pipe whose reader never reads) does not freeze
# zak: the clock ticks on, and Esc brings the printer question at once, long before the
# printer time-out; giving up ends the job and the dialog comes back.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# the reader holds the pipe open and reads nothing; only Esc can bring the question
E2E_BEFORE_START="rm -f printer.out; mkfifo printer.out; sleep 300 <>printer.out & stalled_reader=\$!"
E2E_EXTRA_ENV="${E2E_EXTRA_ENV:-} ZAK_PRINTER_TIMEOUT=3600"
e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_keys Tab C-y
e2e_type "5000"  # far more than the pipe holds
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "j"
e2e_wait_gone "Ist der Drucker bereit"

# the pipe is full and the job waits: the clock goes on meanwhile
clock_now() { e2e_row 0 | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }
first_clock=$(clock_now)
clock_moved() { [ "$(clock_now)" != "$first_clock" ]; }
e2e_poll "the clock to tick while the printer takes nothing" clock_moved
e2e_screen_lacks "Disketten Etikett 3.5" || e2e_fail "the job ended by itself"

e2e_keys Escape
e2e_wait_for "Drucker ist nicht betriebsbereit!  Druck abbrechen?"
e2e_screen_has "Fehler" || e2e_fail "the question has no title"
e2e_type "j"
e2e_wait_for "Disketten Etikett 3.5"

e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Disketten Etikett 3.5"
e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "exit code $code"
e2e_type 'kill $stalled_reader'
e2e_keys Enter
e2e_pass "Esc on a stalled printer asks at once, and giving up ends the job"
