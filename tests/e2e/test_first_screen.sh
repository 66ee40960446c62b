#!/usr/bin/env bash
# zak's first screen: menu titles on the top row, the status keys on the bottom row,
# and the clock on the top row running on the (faked) local time.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start "$prog"
e2e_wait_for "F10 Menue"

e2e_assert_in_order "$(e2e_row 0)" "≡" Option Datei Etikett-A Etikett-B Formular Zubehör
e2e_assert_in_order "$(e2e_row 24)" "Alt-X Beenden" "F1 Hilfe" "F4 Notizen" \
    "F9 Schließe Fenster" "F10 Menue"

# Clock from column 61 (19 columns before the right edge), product label at the right end.
top=$(e2e_row 0)
[[ ${top:61:8} =~ ^10:0[0-9]:[0-5][0-9]$ ]] ||
    e2e_fail "clock at column 61 should show the faked time 10:0x:xx, found \"${top:61:8}\""
[ "${top:70:10}" = " ZAK V7.0" ] || [ "${top:70:9}" = " ZAK V7.0" ] ||
    e2e_fail "product label \" ZAK V7.0\" should end the top row, found \"${top:70}\""

# Nothing of the menus is open yet.
e2e_screen_lacks "Farbpalette" || e2e_fail "a menu is open on the first screen"

e2e_pass "first screen shows menu titles, status keys, clock and product label"
