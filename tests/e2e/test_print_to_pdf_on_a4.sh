#!/usr/bin/env bash
# ZAK_PAPER=A4 (in any case) with ZAK_PRINTER=pdf:DIR: the letter label's PDF is one A4 page,
# upright, the label at its top left at its true size, as the printer puts it on paper.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pdf_page.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_EXTRA_ENV="ZAK_PRINTER=pdf:ablage ZAK_PAPER=A4 ${E2E_EXTRA_ENV:-}"
e2e_start_on_desktop "$prog"

print_letter_label
e2e_wait_for "Der Druck steht in der Datei"
e2e_screen_has "ablage/druck-0001.pdf" || e2e_fail "the box does not name the file"
check_a4_page "$E2E_DIR/ablage/druck-0001.pdf" "letter label" $LETTER_LABEL_INK
close_filed_box
end_letter_label

e2e_quit
e2e_pass "ZAK_PAPER=A4: a pdf: job is an A4 page with the label at its top left at its true size"
