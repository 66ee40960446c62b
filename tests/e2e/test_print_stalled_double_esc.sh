#!/usr/bin/env bash
# Esc pressed twice, a tenth of a second apart, on a job whose printer takes nothing (a named
# pipe whose reader never reads): the first Esc brings "Drucker ist nicht betriebsbereit!",
# the second came before the question showed and does not answer it. The question waits for
# its own answer, three times of three.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="rm -f printer.out; mkfifo printer.out; sleep 300 <>printer.out & stalled_reader=\$!"
E2E_EXTRA_ENV="${E2E_EXTRA_ENV:-} ZAK_PRINTER_TIMEOUT=3600"
e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_keys Tab C-y
e2e_type "5000"  # far more than the pipe holds
for round in 1 2 3; do
    e2e_keys Enter
    e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
    e2e_type "j"
    e2e_wait_gone "Ist der Drucker bereit"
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

e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Disketten Etikett 3.5"
e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "exit code $code"
e2e_type 'kill $stalled_reader'
e2e_keys Enter
e2e_pass "a second Esc typed before the printer question shows does not answer it"
