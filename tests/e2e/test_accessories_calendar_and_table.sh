#!/usr/bin/env bash
# The calendar and the character table on the real terminal: the month drawn with its
# arrows and umlauts, today marked in the selected-text colour, paging by keys and by
# clicks on the arrows; the character table's glyphs, dividing line, report and cursor.
export E2E_DATE='1994-01-15 10:00:00'
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# Calendar window (1,1)-(23,11) on the desktop, which starts on screen row 1: its view
# begins at screen column 2, row 3, 20 columns wide.
cal_x=2 cal_y=3

cal_row_is() {
    local line
    line=$(e2e_row $((cal_y + $1)))
    [ "${line:$cal_x:20}" = "$2" ]
}

e2e_start_on_desktop "$prog"

e2e_keys M-F5
e2e_wait_for " Kalender "
e2e_poll "the January 1994 header" cal_row_is 0 "Januar    1994 ▲  ▼ "
cal_row_is 1 "So Mo Di Mi Do Fr Sa" || e2e_fail "the weekday row"
cal_row_is 2 "                   1" || e2e_fail "1 January 1994 is a Saturday, alone in the first week"
cal_row_is 4 " 9 10 11 12 13 14 15" || e2e_fail "the third week"
cal_row_is 7 "30 31               " || e2e_fail "30 and 31 in the sixth week"
# the 15th (Saturday of the third week) in cyan window selected text, the 14th normal
e2e_assert_attr $((cal_y + 4)) $((cal_x + 18)) 3e "today's day"
e2e_assert_attr $((cal_y + 4)) $((cal_x + 19)) 3e "today's day"
e2e_assert_attr $((cal_y + 4)) $((cal_x + 16)) 30 "the day before today"

e2e_type "+"
e2e_poll "February 1994 after +" cal_row_is 0 "Februar   1994 ▲  ▼ "
e2e_row_has_attr $((cal_y + 4)) 3e && e2e_fail "the 15th is marked in February too"
e2e_keys Up Up
e2e_poll "December 1993 after Up Up" cal_row_is 0 "Dezember  1993 ▲  ▼ "
# ▼ at view column 18, ▲ at 15 (SGR mouse positions are 1-based)
e2e_click $((cal_x + 18 + 1)) $((cal_y + 1))
e2e_poll "November 1993 after a click on the down arrow" cal_row_is 0 "November  1993 ▲  ▼ "
e2e_click $((cal_x + 15 + 1)) $((cal_y + 1))
e2e_click $((cal_x + 15 + 1)) $((cal_y + 1))
e2e_click $((cal_x + 15 + 1)) $((cal_y + 1))
e2e_click $((cal_x + 15 + 1)) $((cal_y + 1))
e2e_poll "March 1994 after four clicks on the up arrow" cal_row_is 0 "März      1994 ▲  ▼ "

e2e_keys F9
e2e_wait_gone " Kalender "

# Character table (0,0)-(34,12): grid from screen (1,2), dividing line on row 10,
# report on row 11.
grid_x=1 grid_y=2

grid_row_is() {
    local line
    line=$(e2e_row $((grid_y + $1)))
    [ "${line:$grid_x:32}" = "$2" ]
}
report_is() {
    local line
    line=$(e2e_row 11)
    [ "${line:1:32}" = "$1" ]
}
cursor_at() {
    [ "$(e2e_pane_flag cursor_x),$(e2e_pane_flag cursor_y)" = "$1,$2" ]
}

e2e_keys M-F6
e2e_wait_for " ASCII Tabelle "
e2e_poll "code 0 in the report" report_is "Zeichen:   Dezimal:   0 Hex: 00 "
grid_row_is 2 '@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_' || e2e_fail "grid row 2 holds 64-95"
grid_row_is 3 '`abcdefghijklmnopqrstuvwxyz{|}~⌂' || e2e_fail "grid row 3 holds 96-127"
grid_row_is 4 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ' || e2e_fail "grid row 4 holds 128-159 as CP437 glyphs"
line=$(e2e_row 10)
[ "${line:0:34}" = "╟────────────────────────────────╢" ] || e2e_fail "the line between grid and report joins the active frame"
cursor_at $grid_x $grid_y || e2e_fail "the cursor starts on character 0"

e2e_type "A"
e2e_poll "A in the report" report_is "Zeichen: A Dezimal:  65 Hex: 41 "
cursor_at $((grid_x + 1)) $((grid_y + 2)) || e2e_fail "A puts the cursor on column 1, row 2"

e2e_keys End Up
e2e_poll "223 in the report" report_is "Zeichen: ▀ Dezimal: 223 Hex: DF "
cursor_at $((grid_x + 31)) $((grid_y + 6)) || e2e_fail "End Up puts the cursor on column 31, row 6"

e2e_keys F9
e2e_wait_gone " ASCII Tabelle "

e2e_pass "calendar draws and pages January 1994 with today marked; the character table shows glyphs, report and cursor"
