#!/usr/bin/env bash
# F1 with zak-7-0.hlp beside the program: topic 0 on the desktop; inside "Etikett-A" the
# topic of the highlighted item; Tab + Enter follows a cross reference; Esc gives the menu
# back as it was.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
[ -f "$(dirname "$prog")/zak-7-0.hlp" ] || e2e_fail "no zak-7-0.hlp beside $prog"

# The window: 52 x 18 centred on the desktop, columns 14 ... 65, rows 3 ... 20.
help_top=3
help_line() {
    local row
    row=$(e2e_row $((help_top + $1)))
    row=${row:16:48}
    echo "${row%"${row##*[! ]}"}"
}
help_open() { e2e_row $help_top | grep -qF "═ Hilfe ═"; }
help_closed() { ! help_open; }
help_heading_is() { [ "$(help_line 1)" = " $1" ]; }

e2e_start "$prog"
e2e_dismiss_startup_box

e2e_keys F1
e2e_poll "the help window" help_open
e2e_poll "topic 0" help_heading_is "ZAK V7.0 - Etiketten und Formulare"
e2e_assert_attr $((help_top + 1)) 16 30 "help text, black on cyan"
e2e_assert_attr $help_top 14 3f "the active frame of a cyan window"
e2e_keys Escape
e2e_poll "the help window to close" help_closed

# Etikett-A, second item (Diskettenetikett 5¼", serial 21)
e2e_keys M-a
e2e_wait_for "Diskettenetikett 5¼"
e2e_keys Down
sleep 0.2
# Rows 1 ... 23: the clock and the free memory change on their own.
menu_rows() { e2e_screen | sed -n 2,24p; }
menu_before=$(menu_rows)
highlight_before=$(e2e_row_attrs 3)
e2e_row_has_attr 3 4f || e2e_fail "the second item is not highlighted"
e2e_keys F1
e2e_poll "the help window over the menu" help_open
e2e_poll "the item's topic" help_heading_is 'Diskettenetikett 5¼"   (Shift-F2)'

# Its references: Diskettenetikett 3½" (selected), Diskettenhülle, Eingabemasken.
e2e_keys Tab Enter
e2e_poll "the sleeve's topic" help_heading_is 'Diskettenhülle 5¼"   (Alt-F1)'
e2e_keys BTab Enter
e2e_poll "back over the last reference of the sleeve" help_heading_is 'Disketteninhalt   (Alt-F2)'

e2e_keys Escape
e2e_poll "the help window to close" help_closed
menu_again() { [ "$(menu_rows)" = "$menu_before" ] && [ "$(e2e_row_attrs 3)" = "$highlight_before" ]; }
e2e_poll "the menu as before, its second item highlighted" menu_again
e2e_keys Enter
e2e_wait_for "Disketten Etikett 5.25"
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_keys n
e2e_wait_gone "Ist der Drucker bereit"

e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"
e2e_pass "F1 opens the topics of the desktop and of the highlighted item; references are followed; Esc returns"
