#!/usr/bin/env bash
# A Linux text file in the editor on the real terminal: UTF-8 letters shown as themselves,
# the title naming the full path, and after an edit and F2 the file still UTF-8 with LF
# line ends, its permissions kept and the previous version byte for byte in the .BAK file.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="printf 'Gr\303\274\303\237e\n\303\204rger \342\224\200 gut\n' >notes.txt; chmod 640 notes.txt; cp notes.txt original.txt"
e2e_start "$prog" notes.txt
e2e_wait_for "Grüße"
e2e_window_text_is 1 "Ärger ─ gut" || e2e_fail "the second line should show its UTF-8 letters"
e2e_screen_has " C:\\notes.txt " || e2e_fail "the title should be the full path of the file"

# The LF line ends act as lines: End stays on the first line.
e2e_keys End
e2e_type "!"
e2e_poll "the typed mark at the end of line 1" e2e_window_text_is 0 "Grüße!"
e2e_keys F2
e2e_poll "the modified mark gone after saving" e2e_screen_has "═════ 1:7 ════"

e2e_assert_saved -tx1 "$E2E_DIR/notes.txt" 'Gr\303\274\303\237e!\n\303\204rger \342\224\200 gut\n'
cmp -s "$E2E_DIR/original.txt" "$E2E_DIR/notes.BAK" || e2e_fail "notes.BAK should hold the file as it was"
mode=$(stat -c %a "$E2E_DIR/notes.txt")
[ "$mode" = 640 ] || e2e_fail "the saved file has mode $mode, not 640"

e2e_quit
e2e_assert_terminal_restored
e2e_pass "a UTF-8 Unix file shown, edited and saved back as UTF-8 with LF, permissions and backup kept"
