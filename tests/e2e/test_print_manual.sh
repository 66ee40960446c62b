#!/usr/bin/env bash
# "Handbuch": buch.txt, found beside the program, reaches the printer port byte for byte
# after the printer check's reset; a zak without its manual shows the FEHLER box and
# prints nothing.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
manual="$(dirname "$prog")/buch.txt"
[ -s "$manual" ] || e2e_fail "no buch.txt beside $prog"

alone=$(mktemp -d "${TMPDIR:-/tmp}/zak-alone.XXXXXX")
trap 'rm -rf "$alone"' EXIT
cp "$prog" "$alone/zak"

ask_for_manual() {
    e2e_keys M-o
    e2e_wait_for "Handbuch"
    e2e_type "h"
    e2e_wait_for "Das Handbuch ausdrucken ?"
    e2e_type "j"
}

# First without a manual anywhere.
e2e_start "$alone/zak"
trap 'e2e_cleanup; rm -rf "$alone"' EXIT
e2e_dismiss_startup_box
ask_for_manual
e2e_wait_for "Die Datei buch.txt mit dem Handbuch"
e2e_screen_has "wurde nicht gefunden !" || e2e_fail "the box lacks its second line"
e2e_screen_has "FEHLER" || e2e_fail "the box has no FEHLER title"
e2e_keys Enter
e2e_wait_gone "Die Datei buch.txt mit dem Handbuch"
[ -s "$E2E_PRINTER" ] && e2e_fail "something was printed without a manual"
e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"
e2e_cleanup

# Then the built zak with buch.txt beside it, started elsewhere.
e2e_start "$prog"
trap 'e2e_cleanup; rm -rf "$alone"' EXIT
e2e_dismiss_startup_box
ask_for_manual
expected="$alone/expected"
{ printf '\e@'; cat "$manual"; } >"$expected"
printed_all() { cmp -s "$expected" "$E2E_PRINTER"; }
e2e_poll "the printer port to hold the reset and buch.txt" printed_all
e2e_wait_gone "Drucke Handbuch"
e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"
e2e_pass "the manual is printed byte for byte; without it the FEHLER box and no print job"
