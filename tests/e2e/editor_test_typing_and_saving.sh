#!/usr/bin/env bash
# The editor on the real terminal: a DOS text shown in its window, typing, auto-indent, a
# block copied through the clipboard and pasted, a line deleted, the position indicator
# with its modified mark, and the file saved with F2 byte for byte.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The window fills the desktop; its position indicator stands on the bottom frame row
# from column 2, its colon in column 9.
indicator() {
    local line
    line=$(e2e_row 23)
    echo "${line:2:14}"
}
indicator_is() { [ "$(indicator)" = "$1" ]; }

E2E_BEFORE_START="printf 'alpha beta\r\n    gamma\r\n' >notes.txt"
e2e_start "$prog" notes.txt
e2e_wait_for "alpha beta"
e2e_screen_has "notes.txt" || e2e_fail "the title should name the file"
e2e_poll "line 1, column 1 on the frame" indicator_is "═════ 1:1 ════"

# Typing inside a line shifts the rest of it on the terminal: the scroll bar on the
# right frame column must stay as it was.
right_edge() {
    local line
    line=$(e2e_row "$1")
    echo "${line:79:1}"
}
edge_before=$(right_edge 2)
e2e_type "Hello "
e2e_poll "the typed text" e2e_window_text_is 0 "Hello alpha beta"
[ "$(right_edge 2)" = "$edge_before" ] || e2e_fail "the right frame column changed to '$(right_edge 2)'"
e2e_poll "the modified mark and column 7" indicator_is "☼════ 1:7 ════"

# Ctrl-O: automatic indentation; the new line takes the four blanks of "    gamma"
e2e_keys Down End C-o Enter
e2e_type "delta"
e2e_poll "an indented new line" e2e_window_text_is 2 "    delta"
e2e_poll "line 3, column 10" indicator_is "☼════ 3:10 ═══"

# Ctrl-K B starts a block, five Lefts extend it over "delta", Ctrl-K K copies it
e2e_keys C-k b Left Left Left Left Left C-k k
# to the end of the text and Ctrl-K C pastes it there
e2e_keys C-NPage C-k c
e2e_poll "the pasted block on the last line" e2e_window_text_is 3 "delta"

# Ctrl-Y at the top deletes the first line with its line break
e2e_keys C-PPage C-y
e2e_poll "the first line gone" e2e_window_text_is 0 "    gamma"
e2e_window_text_is 1 "    delta" || e2e_fail "the second line should have moved up"

e2e_keys F2
e2e_poll "the modified mark gone after saving" indicator_is "═════ 1:1 ════"
e2e_assert_saved -c "$E2E_DIR/notes.txt" '    gamma\r\n    delta\r\ndelta'
[ -f "$E2E_DIR/notes.BAK" ] || e2e_fail "the previous version should be kept as notes.BAK"

e2e_quit
e2e_assert_terminal_restored
e2e_pass "typing, auto-indent, block copy and paste, line delete, indicator and F2 save in a real terminal"
