#!/usr/bin/env bash
# F8 -> "Farbe  4   Monochrom" -> OK redraws every view in gray; F1 without a help file
# shows its error box, which Enter closes.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# A copy of zak alone in a directory, so that no help file lies beside it.
alone=$(mktemp -d "${TMPDIR:-/tmp}/zak-alone.XXXXXX")
trap 'rm -rf "$alone"' EXIT
cp "$prog" "$alone/zak"
e2e_start "$alone/zak"
trap 'e2e_cleanup; rm -rf "$alone"' EXIT
e2e_wait_for "Copyright (C) 1993"
e2e_keys Enter
e2e_wait_gone "Copyright (C) 1993"

# row | column | attribute in the blue set | in the monochrome set | what
cells=(
    "2|0|09|70|desktop"
    "0|6|70|70|menu text p of Option"
    "0|5|74|7f|hot key O of Option"
    "0|61|74|7f|clock"
    "0|71|4f|07|product label"
    "24|1|74|7f|status key Alt-X"
    "24|7|70|70|status text Beenden"
    "24|78|74|7f|free memory"
)
check() {
    local set=$1 c row col blue mono what want
    for c in "${cells[@]}"; do
        IFS='|' read -r row col blue mono what <<<"$c"
        if [ "$set" = blue ]; then want=$blue; else want=$mono; fi
        e2e_assert_attr "$row" "$col" "$want" "$set: $what"
    done
}
check blue

e2e_keys F8
e2e_wait_for "Farbpalette"
e2e_screen_has "Farbe  4   Monochrom" || e2e_fail "no Monochrom choice"
e2e_keys m
sleep 0.2
e2e_keys Enter
e2e_wait_gone "Farbpalette"
gray() { e2e_row_has_attr 2 70 && ! e2e_row_has_attr 2 09; }
e2e_poll "the desktop to turn gray" gray
check monochrome

e2e_keys F1
e2e_wait_for "Hilfedatei konnte nicht geöffnet werden!"
e2e_keys Enter
e2e_wait_gone "Hilfedatei konnte nicht geöffnet werden!"

e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"
e2e_assert_terminal_restored
e2e_pass "monochrome set redraws everything in gray; F1 without help file reports it"
