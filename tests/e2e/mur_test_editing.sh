#!/usr/bin/env bash
# mur in a real terminal: a file named on the command line opens after the version box;
# typing, a block marked with Ctrl-K B / Ctrl-K K, the clipboard by Shift-Del and Shift-Ins,
# the date by Ctrl-F7, F2 saving the file with its .BAK, Alt-X asking for a changed text.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The modified mark stands in the bottom frame row, column 2.
unmodified() {
    local line
    line=$(e2e_row 23)
    [ "${line:2:1}" != "☼" ]
}

E2E_BEFORE_START="printf 'eins zwei\r\n' >brief.txt"
e2e_start "$prog" brief.txt
e2e_wait_for "MUR Version 2.0"
[ "$(e2e_row 0 | grep -o 'MUR V2.0')" = "MUR V2.0" ] || e2e_fail "the product name belongs on the top row"
e2e_assert_in_order "$(e2e_row 0)" "Option" "Datei" "Bearbeiten" "Suchen" "Fenster" "Zubehör" "10:00:" "MUR V2.0"
e2e_keys Enter
e2e_wait_gone "MUR Version 2.0"
e2e_wait_for "eins zwei"
e2e_screen_has "brief.txt" || e2e_fail "the title should name the file"
e2e_assert_in_order "$(e2e_row 24)" "Alt-X Beenden" "F2 Sichern" "F3 Laden" "Alt-F2 Schließen" "F10 Menue"

e2e_type "Hallo "
e2e_poll "the typed text" e2e_window_text_is 0 "Hallo eins zwei"

# Ctrl-K B before "eins", Ctrl-K K after it: the block goes to the clipboard; Ctrl-K C at
# the end of the line puts it there.
e2e_keys Home Right Right Right Right Right Right C-k b Right Right Right Right C-k k
e2e_keys End C-k c
e2e_poll "the block copied to the end" e2e_window_text_is 0 "Hallo eins zweieins"

# Shift with the arrows marks the pasted block again, Shift-Del cuts it, Shift-Ins puts it
# back at the start of the line.
e2e_keys S-Left S-Left S-Left S-Left S-DC
e2e_poll "the block cut" e2e_window_text_is 0 "Hallo eins zwei"
e2e_keys Home S-IC
e2e_poll "the block pasted at the start" e2e_window_text_is 0 "einsHallo eins zwei"

# Ctrl-F7 on the empty last line: the date of the (fixed) day.
e2e_keys C-NPage C-F7
e2e_poll "the date inserted" e2e_window_text_is 1 "22.12.2026"

e2e_keys F2
e2e_poll "the modified mark gone after saving" unmodified
expected=$(printf 'einsHallo eins zwei\r\n22.12.2026 ' | od -An -c)
actual=$(od -An -c "$E2E_DIR/brief.txt")
[ "$actual" = "$expected" ] || e2e_fail "saved bytes: $actual, expected: $expected"
[ "$(cat "$E2E_DIR/brief.BAK")" = "$(printf 'eins zwei\r')" ] || e2e_fail "the previous version belongs in brief.BAK"

# A change after saving: Alt-X asks; Abbruch keeps mur running, Nein ends it.
e2e_type "!"
e2e_keys M-x
e2e_wait_for "wurde verändert."
e2e_keys Tab Tab Enter
e2e_wait_gone "wurde verändert."
e2e_screen_has "MUR V2.0" || e2e_fail "Abbruch should keep mur running"
e2e_keys M-x
e2e_wait_for "wurde verändert."
e2e_keys Tab Enter
e2e_assert_exit 0
[ "$actual" = "$(od -An -c "$E2E_DIR/brief.txt")" ] || e2e_fail "Nein must leave the saved file alone"
e2e_assert_terminal_restored
e2e_pass "file opened, typing, Ctrl-K block, clipboard keys, date, F2 with .BAK and the question on Alt-X"
