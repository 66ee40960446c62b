#!/usr/bin/env bash
# Several accessory windows at once: each opens in front, F9 closes the front one, a click
# brings a covered one forward, its close box closes it, and its title bar drags it.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"

# Calculator (5,3)-(29,18), calendar (1,1)-(23,11), character table in front of both;
# desktop rows start one below the menu bar.
e2e_keys M-F4
e2e_wait_for "Rechner"
e2e_keys M-F5
e2e_wait_for "Kalender"
e2e_keys M-F6
e2e_wait_for "ASCII Tabelle"
e2e_screen_lacks "Kalender" || e2e_fail "the character table does not cover the calendar"

e2e_keys F9
e2e_wait_gone "ASCII Tabelle"
e2e_wait_for "Kalender"
e2e_screen_lacks "Rechner" || e2e_fail "the calendar should still cover the calculator's title"

# a click on the calculator's left frame (row 14, column 5) brings it in front
e2e_click 6 15
e2e_wait_for "Rechner"
[[ $(e2e_row 4) == "░│So ╔═[■]══ Rechner "* ]] || e2e_fail "the calculator's frame is not where it was opened"

# its close box, column 8 of row 4, closes it; the calendar is left
e2e_click 9 5
e2e_wait_gone "Rechner"
e2e_screen_has "Kalender" || e2e_fail "closing the calculator closed the calendar too"

# drag the calendar by its title from (11,2) to (31,9): 20 columns right, 7 rows down
e2e_type $'\e[<0;12;3M'
e2e_type $'\e[<32;22;6M'
e2e_type $'\e[<32;32;10M'
e2e_type $'\e[<0;32;10m'
e2e_poll "the calendar title on row 9" eval '[[ $(e2e_row 9) == *"Kalender"* ]]'
pad="░░░░░░░░░░░░░░░░░░░░░"
# still the active window after the move: double frame at column 21
[[ $(e2e_row 9) == "$pad╔═[■]═ Kalender ═════╗░"* ]] ||
    e2e_fail "the calendar did not land 20 columns right, 7 rows down, framed as the active window"
[[ $(e2e_row 10) == *"Dezember  2026"* ]] || e2e_fail "the moved calendar lost its month line"
# its old month line, row 3, shows the desktop again
[[ $(e2e_row 3) != *Dezember* ]] || e2e_fail "the calendar is left at its old place"

e2e_keys F9
e2e_wait_gone "Kalender"
e2e_keys F9
sleep 0.3
e2e_screen_has_exit && e2e_fail "F9 on the empty desktop ended the program"

e2e_quit
e2e_pass "accessory windows open, come forward, close and move"
