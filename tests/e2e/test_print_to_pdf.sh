#!/usr/bin/env bash
# ZAK_PRINTER=pdf:DIR: a printed 3½-inch disk label becomes one PDF in DIR, named in an
# information box: one page, 8 inches wide and as tall as the label's 14 lines at 1/6 inch.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
command -v pdfinfo >/dev/null || { echo "SKIP: pdfinfo (poppler-utils) is missing"; exit 77; }

# relative to the program's working directory, the test's own folder
E2E_EXTRA_ENV="ZAK_PRINTER=pdf:ablage ${E2E_EXTRA_ENV:-}"
e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_type "A1"
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "j"
e2e_wait_for "Der Druck steht in der Datei"
e2e_screen_has "ablage/druck-0001.pdf" || e2e_fail "the box does not name the file"

pdfs=("$E2E_DIR"/ablage/*.pdf)
[ "${#pdfs[@]}" = 1 ] || e2e_fail "expected one PDF, found: ${pdfs[*]}"
[ -f "$E2E_DIR/ablage/druck-0001.pdf" ] || e2e_fail "no ablage/druck-0001.pdf"
info=$(pdfinfo "$E2E_DIR/ablage/druck-0001.pdf") || e2e_fail "pdfinfo cannot read the PDF"
grep -q '^Pages: *1$' <<<"$info" || e2e_fail "not one page: $info"
grep -q '^Page size: *576 x 168 pts' <<<"$info" || e2e_fail "not 8 x 2 1/3 inches: $info"

e2e_keys Enter
e2e_wait_gone "Der Druck steht in der Datei"
e2e_wait_for "Disketten Etikett 3.5"
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Ist der Drucker bereit"

e2e_quit
e2e_pass "a label printed to pdf:DIR is one PDF of one label-sized page, and its name is shown"
