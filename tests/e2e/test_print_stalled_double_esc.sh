#!/usr/bin/env bash
# Esc pressed twice, a tenth of a second apart, on a job whose printer takes nothing (a named
# pipe whose reader never reads): the first Esc brings "Drucker ist nicht betriebsbereit!",
# the second came before the question showed and does not answer it. The question waits for
# its own answer, three times of three.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stalled_printer.sh"
prog=${1:?usage: $0 PROGRAM}

stalled_printer_start "$prog"
for round in 1 2 3; do
    stalled_printer_print
    # the pipe is full: a second of nothing taken, so Esc asks at once
    sleep 1.2
    e2e_screen_lacks "Disketten Etikett 3.5" || e2e_fail "round $round: the job ended by itself"
    e2e_keys Escape
    sleep 0.1
    e2e_keys Escape
    e2e_wait_for "Drucker ist nicht betriebsbereit!  Druck abbrechen?"
    sleep 1
    e2e_screen_has "Drucker ist nicht betriebsbereit!" || e2e_fail "round $round: the second Esc answered the question"
    e2e_type "j"
    e2e_wait_for "Disketten Etikett 3.5"
done

stalled_printer_end
e2e_pass "a second Esc typed before the printer question shows does not answer it"
