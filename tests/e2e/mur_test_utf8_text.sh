#!/usr/bin/env bash
# A UTF-8 file in mur on the real terminal: umlauts, the euro sign, a CJK line and an emoji
# shown as themselves in their columns, the cursor stepping over a character at a time (two
# columns for a wide one), Backspace taking one whole character, and F2 writing the file back
# as UTF-8 with only those characters gone.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The indicator on the bottom frame row: line:column of the cursor.
indicator_is() {
    local line
    line=$(e2e_row 23)
    [[ $line == *" $1 "* ]]
}
# Text line N begins with TEXT and a blank (a wide character is one character of the captured
# row, so the row is shorter than 80 characters and cannot be cut by columns).
line_starts() { [[ $(e2e_row $((2 + $1))) == "║$2 "* ]]; }
# The cursor's screen column (0-based); the window's text starts at column 1.
cursor_column_is() { [ "$(e2e_tmux display-message -p '#{cursor_x}')" = "$1" ]; }

E2E_BEFORE_START="printf 'Gr\303\274\303\237e \342\202\254 K\303\266ln\n\344\270\255\346\226\207\345\255\227 da\n'\
'ok \360\237\230\200 ende\n' >text.txt"
e2e_start_mur "$prog" text.txt
e2e_wait_for "Köln"
e2e_window_text_is 0 "Grüße € Köln" || e2e_fail "the first line should show its umlauts and the euro sign"
line_starts 1 "中文字 da" || e2e_fail "the second line should show its CJK characters"
line_starts 2 "ok 😀 ende" || e2e_fail "the third line should show the emoji"

# Three wide characters take six columns: " da" ends at column 9.
e2e_keys Down End
e2e_poll "the end of the CJK line at column 9" indicator_is "2:10"
cursor_column_is 10 || e2e_fail "the cursor should stand after \" da\", screen column 10"
e2e_keys Home Right
e2e_poll "one step over a wide character: two columns" cursor_column_is 3
e2e_keys Right
e2e_poll "two steps: four columns" cursor_column_is 5
indicator_is "2:5" || e2e_fail "the indicator should say 2:5"

# The emoji: after it the cursor stands in column 5; Backspace takes it whole.
e2e_keys Down Home Right Right Right Right
e2e_poll "after the emoji" cursor_column_is 6
e2e_keys BSpace
e2e_poll "the emoji gone" e2e_window_text_is 2 "ok  ende"

# The euro sign on the first line, seven characters in.
e2e_keys Up Up Home Right Right Right Right Right Right Right
e2e_poll "after the euro sign" indicator_is "1:8"
e2e_keys BSpace
e2e_poll "the euro sign gone" e2e_window_text_is 0 "Grüße  Köln"
# The cursor stays at 1:7: the save shows as the modified mark (☼) going.
e2e_poll "the modified mark before saving" e2e_screen_has "═☼════ 1:7 "
e2e_keys F2
e2e_poll "the modified mark gone after saving" e2e_screen_has "╚══════ 1:7 "
e2e_assert_saved -tx1 "$E2E_DIR/text.txt" 'Gr\303\274\303\237e  K\303\266ln\n\344\270\255\346\226\207\345\255\227 da\nok  ende\n'

e2e_quit
e2e_pass "a UTF-8 file with umlauts, the euro sign, CJK and an emoji shown in its columns, stepped through and edited by whole characters"
