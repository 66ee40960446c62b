#!/usr/bin/env bash
# zak starts with few shared libraries: none of the PDF renderer's (cairo and what it pulls
# in), which a pdf: job runs in a program of its own; at most three in all.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"
# The harness preloads libfaketime, which brings libraries of its own: what zak loads is
# what its own file asks for (ldd), and the running process has nothing more than that and
# the preload's.
needs() { ldd "$1" | awk '$3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }' | xargs -r readlink -f | grep -v '/ld-linux'; }
libs=$(needs "$(readlink -f "$prog")" | sort -u)
preload=$( (e2e_faketime_lib; needs "$(e2e_faketime_lib)") | xargs -r readlink -f | sort -u)
# A sanitizer build links the sanitizers' runtimes, and they bring the C++ runtime and libm:
# those belong to the build, not to zak, and are counted apart (libc stays zak's own).
sanitizers=$(printf '%s\n' "$libs" | grep -E '/lib(a|ub|t|l)san\.so' || true)
if [ -n "$sanitizers" ]; then
    runtime=$( (echo "$sanitizers"; for s in $sanitizers; do needs "$s"; done) | grep -v '/libc\.so' | sort -u)
    echo "sanitizer build: not counted: $(echo $runtime)"
    libs=$(comm -23 <(echo "$libs") <(echo "$runtime"))
    preload=$( (echo "$preload"; echo "$runtime") | sort -u)
fi
count=$(printf '%s\n' "$libs" | grep -c .)
[ "$count" -le 3 ] || e2e_fail "$count shared libraries needed at start: $(echo $libs)"
loaded=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | xargs -r readlink -f | grep -v '/ld-linux' | sort -u)
extra=$(comm -23 <(echo "$loaded") <( (echo "$libs"; echo "$preload") | sort -u))
[ -z "$extra" ] || e2e_fail "loaded at start beyond what zak needs: $(echo $extra)"
if printf '%s\n' "$libs" | grep -q -e cairo -e libX11 -e fontconfig -e freetype -e libpng; then
    e2e_fail "renderer libraries loaded at start: $(echo $libs)"
fi
e2e_quit
e2e_pass "zak starts with $count shared libraries: $(echo $libs | tr ' ' '\n' | xargs -n1 basename | tr '\n' ' ')"
