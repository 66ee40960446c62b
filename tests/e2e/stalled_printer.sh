# zak on a printer that takes nothing, sourced by the tests of a stuck job (after lib.sh):
# the port is a named pipe whose reader holds it open and never reads, and the printer
# time-out is an hour, so only Esc brings the printer question.
#
#   stalled_printer_start PROGRAM   zak started, the 3½-inch disk label's dialog open with
#                                   5000 copies, far more than the pipe holds
#   stalled_printer_print           OK and yes: the job starts and soon fills the pipe
#   stalled_printer_end             the dialog left, zak ended (status 0), the reader ended

stalled_printer_start() {
    E2E_BEFORE_START="rm -f printer.out; mkfifo printer.out; sleep 300 <>printer.out & stalled_reader=\$!"
    E2E_EXTRA_ENV="${E2E_EXTRA_ENV:-} ZAK_PRINTER_TIMEOUT=3600"
    e2e_start_on_desktop "$1"
    e2e_keys S-F1
    e2e_wait_for "Disketten Etikett 3.5"
    e2e_keys Tab C-y
    e2e_type "5000"
}

stalled_printer_print() {
    e2e_keys Enter
    e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
    e2e_type "j"
    e2e_wait_gone "Ist der Drucker bereit"
}

stalled_printer_end() {
    e2e_keys Escape
    e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
    e2e_type "n"
    e2e_wait_gone "Disketten Etikett 3.5"
    e2e_keys M-x
    local code
    e2e_assert_exit 0
    e2e_type 'kill $stalled_reader'
    e2e_keys Enter
}
