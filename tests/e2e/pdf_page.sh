# Checks of a printed PDF page, sourced by the tests that print into PDFs (after lib.sh).
#
#   check_a4_page PDF WHAT LEFT TOP RIGHT BOTTOM
#       PDF is one A4 page, portrait, not turned, and its ink lies in the box given as four
#       ranges MIN:MAX, in thousandths of an inch from the sheet's top left corner.

for tool in pdfinfo pdftoppm convert; do
    command -v $tool >/dev/null || { echo "SKIP: $tool (poppler-utils, imagemagick) is missing"; exit 77; }
done

# Printer units in thousandths of an inch.
PICA_COLUMN=100
LINE=$((1000 / 6))

check_a4_page() {
    local pdf=$1 what=$2 info
    info=$(pdfinfo "$pdf") || e2e_fail "$what: pdfinfo cannot read $pdf"
    # A4 is 595.28 x 841.89 pt; a print queue's PostScript step rounds it to whole points
    grep -qE '^Page size: *59[45](\.[0-9]+)? x 84[12](\.[0-9]+)? pts' <<<"$info" ||
        e2e_fail "$what: not an A4 portrait page: $(grep '^Page size' <<<"$info")"
    grep -qE '^Page rot: *0$' <<<"$info" || e2e_fail "$what: the page is turned: $(grep '^Page rot' <<<"$info")"
    grep -qE '^Pages: *1$' <<<"$info" || e2e_fail "$what: not one page: $(grep '^Pages' <<<"$info")"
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

# The letter label's dialog filled and printed: Normal (pica), "Herrn", "Hans Muster",
# "Hauptstr. 1", a line left empty, "12345 Dorf" underlined, "0123/4567" on lines 0 to 5.
print_letter_label() {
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
}
# Where its ink lies: it begins inside the first character's cell, ends inside the eleventh
# column (the underline ends at the tenth) and inside the sixth line.
LETTER_LABEL_INK="0:$((PICA_COLUMN / 4)) 0:$((LINE / 3)) $((10 * PICA_COLUMN)):$((11 * PICA_COLUMN)) $((5 * LINE)):$((6 * LINE))"

# The letter label's dialog, shown again after the job, left with Esc and no.
# The box naming the filed job, closed: back at the letter label's dialog.
close_filed_box() {
    e2e_keys Enter
    e2e_wait_for "Brief - Etikett"
}

end_letter_label() {
    e2e_keys Escape
    e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
    e2e_type "n"
    e2e_wait_gone "Brief - Etikett"
}
