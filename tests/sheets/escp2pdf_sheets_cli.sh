#!/usr/bin/env bash
# escp2pdf and the label-sheet database from the shell: the sheet list, its messages and status.
set -u
prog=${1:?usage: $0 ESCP2PDF}
db=/usr/share/libglabels-3.0/templates
[ -f "$db/paper-sizes.xml" ] || { echo "SKIP: glabels-data is not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {
    local want=$1
    shift
    "$@" >"$dir/out" 2>"$dir/err"
    local got=$?
    [ "$got" = "$want" ] || fail "'$*' ended with $got, not $want: $(cat "$dir/err")"
}
stderr_has() { grep -q -- "$1" "$dir/err" || fail "no '$1' among the messages: $(cat "$dir/err")"; }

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

[ "$failures" -eq 0 ] && echo "all escp2pdf sheet checks passed"
exit $((failures > 0))
