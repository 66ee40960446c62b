#!/usr/bin/env bash
# A real print queue: a CUPS server of the test's own with a cups-pdf queue, and zak printing
# a letter label and an invoice through ZAK_PRINTER='|escp2pdf --paper a4 | lp -d QUEUE'.
# What the queue files is an A4 page, upright and not turned, with the printed area at its
# top left at its true size: the ink's bounding box against the places the layout gives the
# characters in the printer's units (pica columns of 1/10 inch, lines of 1/6 inch).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_cups.sh"
source "$(dirname "$0")/pdf_page.sh"
prog=${1:?usage: $0 PROGRAM}
bin=$(dirname "$(readlink -f "$prog")")
[ -x "$bin/escp2pdf" ] || { echo "FAIL: no escp2pdf beside $prog"; exit 1; }

queue=zaktest
cups_start "$queue"

PATH=$bin:$PATH
E2E_EXTRA_ENV="CUPS_SERVER=$CUPS_SERVER ZAK_DEBUG_LOG=zak.log ${E2E_EXTRA_ENV:-}"
E2E_BEFORE_START="export ZAK_PRINTER='|escp2pdf --paper a4 | lp -d $queue'"
e2e_start_on_desktop "$prog"
trap 'e2e_cleanup; cups_stop' EXIT

print_letter_label
e2e_wait_for "Brief - Etikett"
label=$(cups_wait_pdf 1) || e2e_fail "the letter label did not come out of the queue; zak logged: $(cat "$E2E_DIR/zak.log" 2>/dev/null)"
check_a4_page "$label" "letter label" $LETTER_LABEL_INK
end_letter_label

# Invoice, letter quality (pica), 59 lines: the envelope window's corners in column 4 are
# the leftmost ink, the frames' right corners in column 78 the rightmost (box characters
# have their strokes in the cell's middle), the seller's box on line 0 the topmost, the
# small bank captions on line 58 the lowest.
e2e_keys C-F1
e2e_wait_for "Rechnungs - Formular"
e2e_type "Meier"
e2e_keys Tab Tab Tab Tab Tab Tab
e2e_type "Papier"
e2e_keys Tab
e2e_type "115"
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit eine Rechnung zu drucken ?"
e2e_type "j"
e2e_wait_gone "Rechnungs - Formular"
invoice=$(cups_wait_pdf 2) || e2e_fail "the invoice did not come out of the queue; zak logged: $(cat "$E2E_DIR/zak.log" 2>/dev/null)"
column=$PICA_COLUMN
check_a4_page "$invoice" "invoice" \
    "$((4 * column + column / 4)):$((4 * column + 3 * column / 4))" "$((LINE / 4)):$((3 * LINE / 4))" \
    "$((78 * column + column / 4)):$((78 * column + 3 * column / 4))" "$((58 * LINE)):$((59 * LINE))"

[ ! -s "$E2E_DIR/zak.log" ] || e2e_fail "printer failures were logged: $(cat "$E2E_DIR/zak.log")"

# The queue taken away: lp's own reason goes with the printer failure into the debug log.
lpadmin -x "$queue" || e2e_fail "the queue could not be removed"
print_letter_label
e2e_wait_for "Drucker ist nicht betriebsbereit!"
e2e_type "j"
e2e_wait_for "Brief - Etikett"
end_letter_label
grep -qF "print job failed: the command escp2pdf --paper a4 | lp -d $queue ended with status 1 (standard error: lp: " \
    "$E2E_DIR/zak.log" || e2e_fail "the debug log lacks lp's reason: $(cat "$E2E_DIR/zak.log")"
echo "ok: logged: $(cat "$E2E_DIR/zak.log")"
e2e_quit
e2e_pass "a letter label and an invoice through escp2pdf --paper a4 and a CUPS queue: A4 upright, at the top left at true size; a missing queue's reason in the debug log"
