#!/usr/bin/env bash
# The calculator on the real terminal: Alt-F4 opens "Rechner" at its place on the
# desktop, typed keys reach its display, F9 closes it again.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# Dialog at desktop (5,3), so screen column 5, row 4; display on row 6 from column 8,
# its last digit in column 24 (column 25 stays blank).
top=4 left=5 display_row=6 display_col=8

display_is() {
    local line
    line=$(e2e_row $display_row)
    [ "${line:$display_col:18}" = "$1" ]
}

e2e_start "$prog"
e2e_wait_for "Schließe Fenster"
e2e_dismiss_startup_box

e2e_keys M-F4
e2e_wait_for " Rechner "
line=$(e2e_row $top)
[ "${line:$left:1}" = "╔" ] || e2e_fail "the calculator's top left corner should be at column $left of row $top"
[ "${line:$((left + 23)):1}" = "╗" ] || e2e_fail "the calculator should be 24 columns wide"
[[ ${line:$left:24} == *" Rechner "* ]] || e2e_fail "the title should stand on the calculator's top row"
e2e_poll "0 on the display" display_is "                0 "

e2e_type "7+8="
e2e_poll "15 on the display" display_is "               15 "
e2e_type "*2"
e2e_keys Enter
e2e_poll "30 on the display after Enter" display_is "               30 "

e2e_keys F9
e2e_wait_gone " Rechner "

e2e_pass "Alt-F4 opens the calculator, 7+8= shows 15, F9 closes it"
