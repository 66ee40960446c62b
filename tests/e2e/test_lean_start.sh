#!/usr/bin/env bash
# zak starts with few shared libraries: none of the PDF renderer's (cairo and what it pulls
# in), which a pdf: job runs in a program of its own; at most three in all.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"
libs=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | grep -v -e '/ld-linux' -e 'libfaketime' | sort -u)
count=$(printf '%s\n' "$libs" | grep -c .)
[ "$count" -le 3 ] || e2e_fail "$count shared libraries loaded at start: $(echo $libs)"
if printf '%s\n' "$libs" | grep -q -e cairo -e libX11 -e fontconfig -e freetype -e libpng; then
    e2e_fail "renderer libraries loaded at start: $(echo $libs)"
fi
e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "exit code $code"
e2e_pass "zak starts with $count shared libraries: $(echo $libs | tr ' ' '\n' | xargs -n1 basename | tr '\n' ' ')"
