#!/usr/bin/env bash
# escp2pdf and the label-sheet database from the shell: the sheet list, its messages and status.
set -u
prog=${1:?usage: $0 ESCP2PDF}
db=/usr/share/libglabels-3.0/templates
[ -f "$db/paper-sizes.xml" ] || { echo "SKIP: glabels-data is not installed"; exit 77; }
source "$(dirname "$0")/../escp/cli_checks.sh"

# zak's letter label, 89 x 36 mm: only sheets whose labels take it, least waste first.
expect 0 "$prog" --list-sheets 89x36
head -1 "$dir/out" | grep -q '^SHEET  *PAPER  *LABELS  *SIZE (MM)  *WASTE  *DESCRIPTION$' || fail "no heading: $(head -1 "$dir/out")"
grep -q '^Zweckform 3475 ' "$dir/out" && fail "70 mm wide Zweckform 3475 listed for an 89 mm label"
# Columns after the name: paper, count, width "x" height, waste.
awk 'NR > 1 {
        for (i = 1; i <= NF; i++) if ($i == "x") break
        w = $(i - 1); h = $(i + 1); waste = $(i + 2); sub("%", "", waste)
        if (w + 0.05 < 89 || h + 0.05 < 36) { print "too small: " $0; bad = 1 }
        if (waste + 0 < last) { print "out of order: " $0; bad = 1 }
        last = waste + 0
     } END { exit bad }' "$dir/out" || fail "the 89x36 list is wrong"
[ "$(wc -l <"$dir/out")" -gt 50 ] || fail "fewer than 50 sheets take 89 x 36 mm"

# 70 x 36 mm: the Zweckform 3475 address labels fit with nothing to spare.
expect 0 "$prog" --list-sheets=70x36
grep -q '^Zweckform 3475  *A4  *24  *70.1 x 36.0  *0%  *Address Labels' "$dir/out" ||
    fail "Zweckform 3475 missing: $(grep 3475 "$dir/out")"

# Without a size every sheet, its equivalents named on its line.
expect 0 "$prog" --list-sheets
[ "$(wc -l <"$dir/out")" -gt 1000 ] || fail "the whole list has only $(wc -l <"$dir/out") lines"
grep -q '^Avery L4770 .*(also Avery J8654, ' "$dir/out" || fail "no equivalents on Avery L4770's line"
grep -q '^Avery J8654 ' "$dir/out" && fail "an equivalent has a line of its own"

expect 2 "$prog" --list-sheets 7x
stderr_has "a label size in millimetres such as 89x36, not '7x'"
expect 1 "$prog" --list-sheets 2000x2000
stderr_has "no sheet has labels that large"

# Another database folder (XDG_DATA_DIRS), one of its files damaged: told, the rest listed.
mkdir -p "$dir/share/libglabels-3.0/templates"
cp "$db/paper-sizes.xml" "$db/zweckform-iso-templates.xml" "$dir/share/libglabels-3.0/templates/"
head -c 3000 "$db/herma-iso-templates.xml" >"$dir/share/libglabels-3.0/templates/herma-iso-templates.xml"
expect 0 env XDG_DATA_DIRS="$dir/share" "$prog" --list-sheets 70x36
stderr_has "left out: $dir/share/libglabels-3.0/templates/herma-iso-templates.xml:[0-9]*: the tag <Label-rectang> is not closed"
grep -q '^Zweckform 3475 ' "$dir/out" || fail "the good file's sheets are not listed"
grep -q '^Herma ' "$dir/out" && fail "sheets of a damaged file listed"
expect 1 env XDG_DATA_DIRS="$dir/nothing" "$prog" --list-sheets
stderr_has "the label-sheet database is not installed (Debian package glabels-data)"

# --sheet: a job of three letter labels (nine lines each) from label 5 on, outlines drawn.
letter='\x1b@Herrn\r\nMax Mustermann\r\n\r\n\r\n12345 Musterstadt\r\n\r\n\r\n\r\n\r\n'
printf "$letter$letter$letter" >"$dir/three.prn"
expect 0 "$prog" --sheet "zweckform 3475" --start 5 --label 89x38.1 --outline -o "$dir/sheet.pdf" "$dir/three.prn"
stderr_has "labels made smaller (to 78 %) to fit the labels of Zweckform 3475"
pdfinfo "$dir/sheet.pdf" | grep -q '^Pages: *1$' || fail "--sheet: not one page"
pdfinfo "$dir/sheet.pdf" | grep -q '^Page size: *595.28 x 841.89 pts (A4)' || fail "--sheet: not A4"
if command -v qpdf >/dev/null; then
    qpdf --check "$dir/sheet.pdf" >/dev/null 2>&1 || fail "--sheet --outline: qpdf finds the PDF damaged"
fi
# Where zak's sheet: form says the labels begin: 30 of them from label 1 fill a sheet and go on.
copies=""
for i in $(seq 0 29); do copies+="${copies:+,}$((i * 26)):89x36"; done
for i in $(seq 30); do printf 'Herrn\r\nMax\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n'; done >"$dir/thirty.prn"
expect 0 "$prog" --sheet "Zweckform 3475" --copies "$copies" -o "$dir/thirty.pdf" "$dir/thirty.prn"
pdfinfo "$dir/thirty.pdf" | grep -q '^Pages: *2$' || fail "--copies: 30 labels are not two sheets"

expect 2 "$prog" --start 5 "$dir/three.prn"
stderr_has "--start needs --sheet"
expect 2 "$prog" --sheet "Zweckform 3475" --paper a4 "$dir/three.prn"
stderr_has "--sheet and --paper both name the paper"
expect 2 "$prog" --sheet "Zweckform 3475" --label 89 "$dir/three.prn"
stderr_has "--label wants a size in millimetres such as 89x36, not '89'"
expect 2 "$prog" --sheet "Zweckform 3475" --copies "5:89x36,2:89x36" "$dir/three.prn"
stderr_has "--copies wants OFFSET:WxH,... in ascending offsets"
expect 1 "$prog" --sheet "Zweckform 99999" -o "$dir/x.pdf" "$dir/three.prn"
stderr_has "no label sheet 'Zweckform 99999' in the label-sheet database"
expect 1 "$prog" --sheet "Zweckform 3475" --start 25 -o "$dir/x.pdf" "$dir/three.prn"
stderr_has "--start wants a label of Zweckform 3475, 1 to 24, not '25'"
[ -e "$dir/x.pdf" ] && fail "a refused job left a file"

[ "$failures" -eq 0 ] && echo "all escp2pdf sheet checks passed"
exit $((failures > 0))
