#!/usr/bin/env bash
# The editor on the real terminal: Shift with the arrows selects in the selected-text
# colour, a line longer than the window scrolls sideways and back with the Ctrl-Q keys,
# a typed tab reaches the next multiple of eight, and a changed text holds the end off.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The default window colours: text white on blue, selected text black on gray.
normal=1f selected=70

long=$(printf '0123456789%.0s' $(seq 12))
E2E_BEFORE_START="printf 'short\r\n$long\r\n' >long.txt"
e2e_start "$prog" long.txt
e2e_wait_for "short"

e2e_keys S-Right S-Right S-Right
sel_ok() {
    local -a a
    read -r -a a <<<"$(e2e_row_attrs 2)"
    [ "${a[1]}" = $selected ] && [ "${a[3]}" = $selected ] && [ "${a[4]}" = $normal ]
}
e2e_poll "three selected cells" sel_ok

# End of the 120-character line: the view scrolls so that the cursor is in its last column
e2e_keys Down End
e2e_poll "the line scrolled sideways" e2e_window_text_starts 1 "${long:43:20}"
e2e_assert_attr 2 1 $normal "the selection is gone after a plain cursor key"
e2e_keys C-q s
e2e_poll "the line back at its start" e2e_window_text_starts 1 "0123456789"

e2e_keys C-q r Tab
e2e_type "x"
e2e_poll "the tab up to column 8" e2e_window_text_starts 0 "        xshort"

# The question about the changed text is answered with cancel in this host, as in zak:
# Alt-X keeps the program running until the text is saved.
e2e_keys M-x
sleep 0.5
e2e_screen_has_exit && e2e_fail "a changed text must keep the program from ending"
e2e_screen_has "xshort" || e2e_fail "the window should still be open"
e2e_keys F2 M-x
e2e_assert_exit 0
e2e_pass "Shift-arrow selection colours, sideways scrolling, Ctrl-Q S and R, tab stops in a real terminal"
