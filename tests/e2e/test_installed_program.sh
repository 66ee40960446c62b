#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: zak, its help file, buch.txt and the manual
# pages land where they belong; the installed zak, started elsewhere, finds its help in
# share/zak and F1 opens the help window. Once mur is built, it is installed and starts too.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
build=$(dirname "$(readlink -f -- "$prog")")
command -v cmake >/dev/null || { echo "SKIP: cmake is not installed"; exit 77; }

prefix=$(mktemp -d "${TMPDIR:-/tmp}/zak-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; e2e_fail "cmake --install failed"; }
rm -f "$prefix.log"

for f in bin/zak share/zak/zak-7-0.hlp share/zak/buch.txt share/man/man1/zak.1.gz share/man/de/man1/zak.1.gz \
    share/doc/zak/README.md share/doc/zak/copyright share/doc/zak/changelog.gz; do
    [ -s "$prefix/$f" ] || e2e_fail "not installed: $f"
done
[ -x "$prefix/bin/zak" ] || e2e_fail "bin/zak is not executable"
cmp -s "$build/zak-7-0.hlp" "$prefix/share/zak/zak-7-0.hlp" || e2e_fail "the installed help file differs"
cmp -s "$build/buch.txt" "$prefix/share/zak/buch.txt" || e2e_fail "the installed manual differs"
[ -f "$prefix/share/zak/zak-7-0.hlp" ] && [ ! -e "$prefix/bin/zak-7-0.hlp" ] || e2e_fail "the help file lies beside the program"
if [ -x "$build/mur" ]; then
    [ -x "$prefix/bin/mur" ] && [ -s "$prefix/share/man/man1/mur.1.gz" ] || e2e_fail "mur or its manual page is missing"
fi

man_shows() {
    local page
    page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -M "$prefix/share/man" "$1" 2>/dev/null)
    shift
    for heading in "$@"; do
        grep -qF "$heading" <<<"$page" || e2e_fail "the manual page shows no $heading"
    done
}
if command -v man >/dev/null; then
    man_shows zak ÜBERSICHT TASTEN UMGEBUNG DATEIEN RÜCKGABEWERT ZAK_PRINTER zak-7-0.hlp "DRUCKEN OHNE NADELDRUCKER"
    [ -x "$build/mur" ] && man_shows mur ÜBERSICHT MENÜS TASTEN UMGEBUNG DATEIEN RÜCKGABEWERT "Ctrl-K B"
    [ -x "$build/escp2pdf" ] && man_shows escp2pdf SYNOPSIS OPTIONS "EXIT STATUS" --version
fi

e2e_start "$prefix/bin/zak"
trap 'e2e_cleanup; rm -rf "$prefix"' EXIT
e2e_dismiss_startup_box
e2e_keys F1
e2e_wait_for "═ Hilfe ═"
e2e_wait_for "ZAK V7.0 - Etiketten und Formulare"
e2e_keys Escape
e2e_wait_gone "═ Hilfe ═"
e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"

if [ -x "$build/mur" ]; then
    e2e_cleanup
    e2e_start "$prefix/bin/mur"
    trap 'e2e_cleanup; rm -rf "$prefix"' EXIT
    e2e_wait_for "MUR V2.0"
    e2e_keys Enter
    e2e_keys M-x
    [ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the installed mur did not end with exit code 0"
    e2e_pass "installed into a prefix; the installed zak opens its help from share/zak; mur starts and ends"
fi
e2e_pass "installed into a prefix; the installed zak opens its help from share/zak"
