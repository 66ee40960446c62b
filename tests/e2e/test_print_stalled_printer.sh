#!/usr/bin/env bash
# A printer that stops taking bytes (a named pipe whose reader never reads) does not freeze
# zak: the clock ticks on, and Esc brings the printer question at once, long before the
# printer time-out; giving up ends the job and the dialog comes back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stalled_printer.sh"
prog=${1:?usage: $0 PROGRAM}

stalled_printer_start "$prog"
stalled_printer_print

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

stalled_printer_end
e2e_pass "Esc on a stalled printer asks at once, and giving up ends the job"
