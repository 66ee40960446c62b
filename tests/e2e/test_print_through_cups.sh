#!/usr/bin/env bash
# A real print queue: a CUPS server of the test's own with a cups-pdf queue, and zak printing
# a letter label and an invoice through ZAK_PRINTER='|escp2pdf --paper a4 | lp -d QUEUE'.
# What the queue files is an A4 page, upright and not turned, with the printed area at its
# top left at its true size: the ink's bounding box against the places the layout gives the
# characters in the printer's units (pica columns of 1/10 inch, lines of 1/6 inch).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_cups.sh"
prog=${1:?usage: $0 PROGRAM}
for tool in pdfinfo pdftoppm convert; do
    command -v $tool >/dev/null || { echo "SKIP: $tool (poppler-utils, imagemagick) is missing"; exit 77; }
done
bin=$(dirname "$(readlink -f "$prog")")
[ -x "$bin/escp2pdf" ] || { echo "FAIL: no escp2pdf beside $prog"; exit 1; }

queue=zaktest
cups_start "$queue"

PATH=$bin:$PATH
E2E_EXTRA_ENV="CUPS_SERVER=$CUPS_SERVER ZAK_DEBUG_LOG=zak.log ${E2E_EXTRA_ENV:-}"
E2E_BEFORE_START="export ZAK_PRINTER='|escp2pdf --paper a4 | lp -d $queue'"
e2e_start_on_desktop "$prog"
trap 'e2e_cleanup; cups_stop' EXIT

# Printer units in thousandths of an inch.
column=100  # pica
line=$((1000 / 6))

# check_page PDF WHAT LEFT TOP RIGHT BOTTOM: page 1 of PDF is A4 portrait, not turned, and
# its ink lies in the box given as four ranges MIN:MAX, in thousandths of an inch from the
# sheet's top left corner.
check_page() {
    local pdf=$1 what=$2 info
    info=$(pdfinfo "$pdf") || e2e_fail "$what: pdfinfo cannot read $pdf"
    # A4 is 595.28 x 841.89 pt; the queue's PostScript step rounds it to whole points
    grep -qE '^Page size: *59[45](\.[0-9]+)? x 84[12](\.[0-9]+)? pts' <<<"$info" ||
        e2e_fail "$what: not an A4 portrait page: $(grep '^Page size' <<<"$info")"
    grep -qE '^Page rot: *0$' <<<"$info" || e2e_fail "$what: the page is turned: $(grep '^Page rot' <<<"$info")"
    # the ink's bounding box at 200 dots per inch
    pdftoppm -f 1 -l 1 -r 200 -gray "$pdf" "$E2E_DIR/page" || e2e_fail "$what: the page cannot be drawn"
    local geometry
    geometry=$(convert "$E2E_DIR"/page*.pgm -threshold 60% -format '%@' info:) || e2e_fail "$what: no bounding box"
    rm -f "$E2E_DIR"/page*.pgm
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "$what: no ink on the page ($geometry)"
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    local -A edge=([left]=$((x * 5)) [top]=$((y * 5)) [right]=$(((x + w) * 5)) [bottom]=$(((y + h) * 5)))
    local name range=() i=0
    read -r -a range <<<"$3 $4 $5 $6"
    for name in left top right bottom; do
        local min=${range[$i]%:*} max=${range[$i]#*:}
        [ "${edge[$name]}" -ge "$min" ] && [ "${edge[$name]}" -le "$max" ] ||
            e2e_fail "$what: the ink's $name edge is at ${edge[$name]}/1000 inch, not within $min to $max (box ${w}x${h}+${x}+${y} at 200 dpi)"
        i=$((i + 1))
    done
    echo "ok: $what: ink from ${edge[left]},${edge[top]} to ${edge[right]},${edge[bottom]} (1/1000 inch)"
}

# Letter label, Normal (pica): "Herrn", "Hans Muster", "Hauptstr. 1", a line left empty,
# "12345 Dorf" underlined, "0123/4567" on lines 0 to 5. The ink begins inside the first
# character's cell, ends inside the eleventh column (the underline ends at the tenth) and
# inside the sixth line.
e2e_keys S-F7
e2e_wait_for "Brief - Etikett"
e2e_type "Herrn"
e2e_keys Tab Tab Tab
e2e_type "Hans Muster"
e2e_keys Tab
e2e_type "Hauptstr. 1"
e2e_keys Tab
e2e_type "12345 Dorf"
e2e_keys Tab
e2e_type "0123/4567"
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "j"
e2e_wait_for "Brief - Etikett"
label=$(cups_wait_pdf 1) || e2e_fail "the letter label did not come out of the queue"
check_page "$label" "letter label" \
    "0:$((column / 4))" "0:$((line / 3))" "$((10 * column)):$((11 * column))" "$((5 * line)):$((6 * line))"
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Brief - Etikett"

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
invoice=$(cups_wait_pdf 2) || e2e_fail "the invoice did not come out of the queue"
check_page "$invoice" "invoice" \
    "$((4 * column + column / 4)):$((4 * column + 3 * column / 4))" "$((line / 4)):$((3 * line / 4))" \
    "$((78 * column + column / 4)):$((78 * column + 3 * column / 4))" "$((58 * line)):$((59 * line))"

[ ! -s "$E2E_DIR/zak.log" ] || e2e_fail "printer failures were logged: $(cat "$E2E_DIR/zak.log")"
e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "exit code $code"
e2e_pass "a letter label and an invoice through escp2pdf --paper a4 and a CUPS queue: A4 upright, at the top left at true size"
