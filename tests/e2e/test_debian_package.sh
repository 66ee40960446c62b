#!/usr/bin/env bash
# `make deb`'s package, built with CPack into a temporary directory: zak under /usr/bin,
# its help file and manual under /usr/share/zak, the compressed manual pages (German ones in
# de/man1 and man1), /usr/share/doc/zak, and dependencies on the run-time libraries zak
# links; once mur is built, mur and its manual page too. Lintian finds no error or warning
# that the package's overrides do not explain, and no program lacks a hardening flag.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
build=$(dirname "$(readlink -f -- "$prog")")
for tool in cpack dpkg-deb dpkg-shlibdeps objdump; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

out=$(mktemp -d "${TMPDIR:-/tmp}/zak-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake") >"$out/log" 2>&1 ||
    { cat "$out/log"; e2e_fail "cpack failed"; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || e2e_fail "no package was made"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
programs=zak
[ -x "$build/mur" ] && programs="zak mur"
expected="./usr/share/zak/zak-7-0.hlp ./usr/share/zak/buch.txt"
expected+=" ./usr/share/doc/zak/README.md ./usr/share/doc/zak/copyright ./usr/share/doc/zak/changelog.gz"
for p in $programs; do expected+=" ./usr/bin/$p ./usr/share/man/man1/$p.1.gz ./usr/share/man/de/man1/$p.1.gz"; done
[ -x "$build/escp2pdf" ] && expected+=" ./usr/bin/escp2pdf ./usr/share/man/man1/escp2pdf.1.gz"
for f in $expected; do
    grep -qxF "$f" <<<"$contents" || e2e_fail "the package lacks $f"
done
[ "$(dpkg-deb -f "$deb" Package)" = zak ] || e2e_fail "the package is not called zak"
depends=$(dpkg-deb -f "$deb" Depends)
# The fonts the preview and the PDF renderer read at run time.
for pkg in console-setup-linux hershey-fonts-data; do
    grep -qF "$pkg" <<<"$depends" || e2e_fail "Depends ($depends) lacks $pkg"
done
# Installed programs carry no debugging symbols.
dpkg-deb -x "$deb" "$out/root"
for p in $programs; do
    objdump -h "$out/root/usr/bin/$p" | grep -qF .debug_info && e2e_fail "/usr/bin/$p is not stripped"
done
# The libraries each program names itself; what they pull in is their own packages' business.
for p in $programs; do
    needed=$(objdump -p "$build/$p" | awk '/NEEDED/ {print $2}')
    for lib in $(ldd "$build/$p" | awk -v names="$needed" 'BEGIN { split(names, n); for (i in n) want[n[i]] = 1 } /=>/ && ($1 in want) {print $3}'); do
        pkg=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -n1 | cut -d: -f1)
        [ -z "$pkg" ] || grep -qF "$pkg" <<<"$depends" || e2e_fail "Depends ($depends) lacks $pkg for $lib of $p"
    done
done
# The copyright file is in Debian's machine-readable format.
head -n1 "$out/root/usr/share/doc/zak/copyright" | grep -qF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    e2e_fail "the copyright file is not machine-readable"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
zcat "$out/root/usr/share/doc/zak/changelog.gz" | grep -qF -- "-- $maintainer  " ||
    e2e_fail "the changelog is not signed by the maintainer $maintainer"

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (scripts/install-deps.sh test installs it)"
    exit 77
fi
lintian --tag-display-limit 0 -I -E --pedantic --fail-on error,warning "$deb" >"$out/lintian" 2>&1
lintian_rc=$?
grep -v '^running with root privileges' "$out/lintian"
[ $lintian_rc -eq 0 ] || e2e_fail "lintian reports errors or warnings (exit $lintian_rc)"
# A Debug build (the sanitizer pass) is not optimised, and the checked calls need the optimiser.
hardening_tags='hardening-'
if grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "NOTE: a Debug build: fortified calls are not checked, the other hardening flags are"
    hardening_tags='hardening-no-\(bindnow\|pie\|relro\|stackprotector\)'
fi
! grep -q "$hardening_tags" "$out/lintian" || e2e_fail "a program lacks a hardening flag"
# Lintian has no word on the stack protector: a protected program calls __stack_chk_fail.
for p in $programs escp2pdf; do
    [ -x "$out/root/usr/bin/$p" ] || continue
    objdump -T "$out/root/usr/bin/$p" | grep -qF __stack_chk_fail || e2e_fail "/usr/bin/$p has no stack protector"
done
e2e_pass "lintian finds nothing unexplained; the package holds $programs with the data and manual pages and depends on $depends"
