#!/usr/bin/env bash
# ZAK_PRINTER=sheet:DIR with ZAK_SHEET="Zweckform 3475" (3 x 8 labels of 198.570 x 102.121 pt,
# the first row 12.566 pt down) and ZAK_SHEET_START=5: two letter-label jobs go onto labels 5
# and 6 of the sheet, each an A4 PDF whose ink lies in its label, made smaller to fit its 70 mm.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pdf_page.sh"
prog=${1:?usage: $0 PROGRAM}
[ -f /usr/share/libglabels-3.0/templates/paper-sizes.xml ] || { echo "SKIP: glabels-data is missing"; exit 77; }

E2E_EXTRA_ENV="ZAK_PRINTER=sheet:bogen ZAK_SHEET_START=5 ${E2E_EXTRA_ENV:-}"
E2E_BEFORE_START="export ZAK_SHEET='Zweckform 3475'"
e2e_start_on_desktop "$prog"

# In thousandths of an inch: the labels' corners, and the letter label made smaller from
# 89 mm to the label's 198.570 pt (scale 0.787).
label_x() { echo $(((($1 - 1) % 3) * 198570 / 72)); }
label_y() { echo $(((12566 + (($1 - 1) / 3) * 102121) / 72)); }
scaled() { echo $(($1 * 787 / 1000)); }
# LETTER_LABEL_INK's ranges, scaled and moved to label n.
label_ink() {
    local n=$1 x y
    x=$(label_x "$n") y=$(label_y "$n")
    echo "$x:$((x + $(scaled $((PICA_COLUMN / 4))))) $y:$((y + $(scaled $((LINE / 3))))) \
$((x + $(scaled $((10 * PICA_COLUMN))))):$((x + $(scaled $((11 * PICA_COLUMN))))) \
$((y + $(scaled $((5 * LINE))))):$((y + $(scaled $((6 * LINE)))))"
}

print_letter_label
e2e_wait_for "Etikett 5 von 24"
e2e_screen_has "bogen/druck-0001.pdf" || e2e_fail "the box does not name the file"
e2e_screen_has "Verkleinert auf 78 %" || e2e_fail "the box does not say the label was made smaller"
check_a4_page "$E2E_DIR/bogen/druck-0001.pdf" "first job, label 5" $(label_ink 5)
close_filed_box

# The same label again: the next job goes on at label 6 of the same sheet.
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "j"
e2e_wait_for "Etikett 6 von 24"
e2e_screen_has "bogen/druck-0002.pdf" || e2e_fail "the second box does not name the second file"
check_a4_page "$E2E_DIR/bogen/druck-0002.pdf" "second job, label 6" $(label_ink 6)
[ "$(cat "$E2E_DIR/bogen/zak-bogen.txt")" = "$(printf 'Zweckform 3475\n7')" ] ||
    e2e_fail "the folder remembers $(cat "$E2E_DIR/bogen/zak-bogen.txt"), not label 7"
[ -s "$E2E_PRINTER" ] && e2e_fail "the sheet: jobs also went to the printer file"
close_filed_box
end_letter_label

e2e_quit
e2e_pass "sheet:DIR: two jobs on labels 5 and 6 of a Zweckform 3475 sheet, each an A4 PDF with its label's ink"
