#!/usr/bin/env bash
# escp2pdf from the shell: what it writes, the messages and the exit status.
set -u
prog=${1:?usage: $0 ESCP2PDF}
command -v pdfinfo >/dev/null || { echo "SKIP: pdfinfo (poppler-utils) is missing"; exit 77; }
source "$(dirname "$0")/cli_checks.sh"
page_size() { pdfinfo -f "$2" -l "$2" "$1" | sed -n "s/^Page *$2 size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p"; }
# A PNG's width and height from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d x %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

expect 0 "$prog" --help
grep -q '^Usage: escp2pdf' "$dir/out" || fail "--help shows no usage"
grep -q -- '--png DIR' "$dir/out" || fail "--help does not name --png"

# From standard input to standard output: one line at 1/6 inch is 12 points high.
printf 'Hallo\r\n' >"$dir/one.prn"
"$prog" <"$dir/one.prn" >"$dir/one.pdf" 2>"$dir/err" || fail "stdin to stdout failed: $(cat "$dir/err")"
[ "$(page_size "$dir/one.pdf" 1)" = "576 x 12" ] || fail "one line: $(pdfinfo "$dir/one.pdf")"
[ -s "$dir/err" ] && fail "a clean job gave messages: $(cat "$dir/err")"

# A form feed ends a whole 12-inch sheet; the last page ends with its last line.
printf 'A\fB' >"$dir/two.prn"
expect 0 "$prog" -o "$dir/two.pdf" "$dir/two.prn"
pdfinfo "$dir/two.pdf" | grep -q '^Pages: *2$' || fail "not two pages"
[ "$(page_size "$dir/two.pdf" 1)" = "576 x 864" ] || fail "first page not 8 x 12 inches"
[ "$(page_size "$dir/two.pdf" 2)" = "576 x 12" ] || fail "last page not one line high"

# On sheets: the page is the sheet, whatever the job prints; a job longer than a sheet goes on.
expect 0 "$prog" --paper a4 -o "$dir/a4.pdf" "$dir/one.prn"
[ "$(page_size "$dir/a4.pdf" 1)" = "595.28 x 841.89" ] || fail "a4: $(pdfinfo "$dir/a4.pdf")"
expect 0 "$prog" --paper=Letter -o "$dir/letter.pdf" "$dir/two.prn"
[ "$(page_size "$dir/letter.pdf" 1)" = "612 x 792" ] || fail "letter: $(pdfinfo "$dir/letter.pdf")"
pdfinfo "$dir/letter.pdf" | grep -q '^Pages: *2$' || fail "letter: the form feed's second page is missing"
# The print at the sheet's top left at its true size: "Hallo" is five characters of 1/10 inch
# in the first line of 1/6 inch, also in the text layer.
if command -v pdftotext >/dev/null; then
    box=$(pdftotext -bbox "$dir/a4.pdf" - | sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)" xMax="\([0-9.]*\)" yMax="\([0-9.]*\)">Hallo<.*/\1 \2 \3 \4/p')
    echo "$box" | awk '{ exit !($1 == 0 && $3 == 36 && $2 >= 0 && $4 <= 12) }' || fail "a4: 'Hallo' is at $box, not in 0 0 36 12"
fi
if command -v qpdf >/dev/null; then
    for f in one two a4 letter; do qpdf --check "$dir/$f.pdf" >/dev/null 2>&1 || fail "qpdf finds faults in $f.pdf"; done
fi

# Streamed: the first page is out before the job has ended.
mkfifo "$dir/fifo"
"$prog" <"$dir/fifo" >"$dir/streamed.pdf" 2>"$dir/err" &
pid=$!
exec 3>"$dir/fifo"
printf 'Seite 1\f' >&3
for _ in $(seq 50); do [ -s "$dir/streamed.pdf" ] && break; sleep 0.1; done
[ -s "$dir/streamed.pdf" ] || fail "nothing written after the first page's form feed"
printf 'Seite 2' >&3
exec 3>&-
wait "$pid" || fail "the streamed job failed: $(cat "$dir/err")"
pdfinfo "$dir/streamed.pdf" | grep -q '^Pages: *2$' || fail "the streamed job is not two pages"

expect 2 "$prog" --paper a5 "$dir/one.prn"
stderr_has "continuous, a4, letter"

# The PDF at true size, on continuous paper and on a sheet: 40 pica columns underlined are
# 4 inches, the underline 30 lines further down ends 31 lines (5 1/6 inches) from the top.
if command -v pdftoppm >/dev/null && command -v convert >/dev/null; then
    { printf '\e-\x01%s\r\n' "$(printf 'H%.0s' {1..40})"; printf '\n%.0s' {1..29}; printf 'H\e-\x00\r\n'; } >"$dir/size.prn"
    for paper in continuous a4 letter; do
        expect 0 "$prog" --paper $paper -o "$dir/size.pdf" "$dir/size.prn"
        pdftoppm -f 1 -l 1 -r 300 -gray "$dir/size.pdf" "$dir/size"
        box=$(convert "$dir"/size*.pgm -threshold 60% -format '%@' info:)
        rm -f "$dir"/size*.pgm
        # 300 dots per inch: right edge 1200, bottom 1550, each within a dot or two
        if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
            right=$((BASH_REMATCH[1] + BASH_REMATCH[3])) bottom=$((BASH_REMATCH[2] + BASH_REMATCH[4]))
            [ $right -ge 1198 ] && [ $right -le 1202 ] && [ $bottom -ge 1548 ] && [ $bottom -le 1552 ] ||
                fail "$paper: the ink ends at $right, $bottom (1/300 inch), not at 1200, 1550"
            [ "${BASH_REMATCH[3]}" -le 1 ] || fail "$paper: the ink begins at x ${BASH_REMATCH[3]}, not at the left edge"
        else
            fail "$paper: no ink's bounding box ($box)"
        fi
    done
else
    echo "SKIP (part): pdftoppm or convert missing: the PDF's true size is not checked"
fi

# PNG pages at a chosen resolution: 8 inches at 100 dpi, one line of 1/6 inch.
expect 0 "$prog" --png "$dir/pages" --dpi 100 "$dir/two.prn"
[ "$(png_size "$dir/pages/page-001.png")" = "800 x 1200" ] || fail "page 1 is $(png_size "$dir/pages/page-001.png")"
[ "$(png_size "$dir/pages/page-002.png")" = "800 x 17" ] || fail "page 2 is $(png_size "$dir/pages/page-002.png")"
[ -e "$dir/out" ] && [ -s "$dir/out" ] && fail "--png alone also wrote a PDF to standard output"

# Codes the printer does not know are skipped and told; the job still prints.
printf 'a\e~b' >"$dir/unknown.prn"
expect 0 "$prog" -o "$dir/unknown.pdf" "$dir/unknown.prn"
stderr_has "1 unknown code skipped"
printf 'a\eL\x10\x00\xff' >"$dir/cut.prn"
expect 0 "$prog" -o "$dir/cut.pdf" "$dir/cut.prn"
stderr_has "the job ends inside a code"

# Failures: 1 for what cannot be read, printed or written, 2 for the command line.
expect 1 "$prog" -o "$dir/x.pdf" "$dir/missing.prn"
stderr_has "missing.prn"
printf '\e@\r\n' >"$dir/empty.prn"
expect 1 "$prog" -o "$dir/x.pdf" "$dir/empty.prn"
stderr_has "prints nothing"
expect 1 "$prog" -o "$dir/no/such/folder/x.pdf" "$dir/one.prn"
stderr_has "cannot write"
expect 2 "$prog" --frobnicate "$dir/one.prn"
stderr_has "unknown option '--frobnicate'"
expect 2 "$prog" --png "$dir/p" --dpi 0 "$dir/one.prn"
stderr_has "dpi"
expect 2 "$prog" --png "$dir/p" --dpi abc "$dir/one.prn"
expect 2 "$prog" -o
stderr_has "needs a value"
expect 2 "$prog" "$dir/one.prn" "$dir/two.prn"

# -o through a symbolic link: the file it names is replaced, the link stays.
mkdir -p "$dir/echt"
printf 'alt' >"$dir/echt/ziel.pdf"
ln -s echt/ziel.pdf "$dir/verweis.pdf"
expect 0 "$prog" -o "$dir/verweis.pdf" "$dir/one.prn"
[ -L "$dir/verweis.pdf" ] || fail "-o replaced the link itself"
pdfinfo "$dir/echt/ziel.pdf" >/dev/null 2>&1 || fail "the linked file holds no PDF"
[ "$(ls -A "$dir/echt")" = ziel.pdf ] || fail "-o through a link left files behind: $(ls -A "$dir/echt")"

# A directory is no job: a message and status 1, no file made.
mkdir -p "$dir/ordner"
expect 1 "$prog" -o "$dir/ordner.pdf" "$dir/ordner"
stderr_has "cannot read '$dir/ordner': Is a directory"
[ -e "$dir/ordner.pdf" ] && fail "a directory as input left a PDF"

# A full disk while writing with -o: the previous PDF stays whole and nothing else is left.
mkdir -p "$dir/voll"
{ for i in $(seq 1 40); do printf 'Seite %s mit etwas Text\r\n\f' "$i"; done; } >"$dir/lang.prn"
if unshare -m --propagation private true 2>/dev/null; then
    unshare -m --propagation private bash -c '
        mount -t tmpfs -o size=8k tmpfs "$1" || exit 77
        "$2" -o "$1/alt.pdf" "$3" || exit 3
        cp "$1/alt.pdf" "$4/alt-vorher.pdf"
        "$2" -o "$1/alt.pdf" "$5" 2>"$4/voll.err"
        echo $? >"$4/voll.status"
        cmp -s "$1/alt.pdf" "$4/alt-vorher.pdf" || exit 4
        [ "$(ls -A "$1")" = alt.pdf ] || exit 5
    ' _ "$dir/voll" "$prog" "$dir/one.prn" "$dir" "$dir/lang.prn"
    case $? in
        0) [ "$(cat "$dir/voll.status")" = 1 ] || fail "a full disk ended with $(cat "$dir/voll.status"), not 1"
           grep -q "No space left on device" "$dir/voll.err" || fail "no reason for the full disk: $(cat "$dir/voll.err")" ;;
        77) echo "SKIP: no tmpfs for the full-disk case" ;;
        3) fail "the small PDF did not fit the 8k file system" ;;
        4) fail "a full disk changed the previous PDF" ;;
        5) fail "a full disk left files behind" ;;
        *) fail "the full-disk case failed" ;;
    esac
else
    echo "SKIP: no private mount namespace for the full-disk case"
fi

# On a terminal: no waiting for a job typed in, no PDF bytes onto the screen.
if command -v script >/dev/null; then
    script -qec "$prog -o $dir/tty.pdf" /dev/null >"$dir/tty.out" 2>&1 </dev/null
    [ $? = 2 ] || fail "a terminal as input is not refused"
    grep -q "no job given" "$dir/tty.out" || fail "no message for a terminal as input: $(cat "$dir/tty.out")"
    script -qec "$prog $dir/one.prn" /dev/null >"$dir/tty.out" 2>&1 </dev/null
    [ $? = 2 ] || fail "a terminal as output is not refused"
    grep -q "will not write a PDF to the terminal" "$dir/tty.out" || fail "no message for a terminal as output"
fi

[ "$failures" = 0 ] || exit 1
echo "PASS: escp2pdf's outputs, messages and exit codes"
