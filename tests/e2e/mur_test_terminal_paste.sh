#!/usr/bin/env bash
# A paste from the terminal (tmux paste-buffer -p sends it bracketed) goes in as one block: the
# note pad, a DOS text, refuses one holding characters CP437 lacks whole, with its message and
# its text unchanged; a UTF-8 file window takes it exactly, line end included, and saves those
# bytes; one undo takes the whole paste back.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

line_starts() { [[ $(e2e_row $((2 + $1))) == "║$2"* ]]; }

E2E_BEFORE_START="printf 'original\n' >text.txt; printf '@ECHO OFF\r\n' >AUTOEXEC.BAT"
e2e_start_mur "$prog" text.txt
e2e_wait_for "original"

# The note pad: refused whole, the message shown, nothing of the paste in it.
e2e_keys S-F2
e2e_wait_for " AUTOEXEC.BAT "
e2e_tmux set-buffer -- "Preis 5 € – 中文"
e2e_tmux paste-buffer -p
e2e_poll "the message of the refused paste" e2e_screen_has "DOS-Text nicht gibt. Nichts"
e2e_screen_has "wurde eingefügt." || e2e_fail "the message should say that nothing was inserted"
e2e_keys Enter
e2e_wait_gone "wurde eingefügt."
# The note pad's text stands on row 4: unchanged, nothing of the paste in it.
[[ $(e2e_row 4) =~ ^│║\ @ECHO\ OFF\ +▲\ ║│$ ]] || e2e_fail "the note pad's text should be unchanged: $(e2e_row 4)"
e2e_screen_lacks "Preis" || e2e_fail "nothing of the paste may go into the note pad"
# Abbruch asks whether to save all the same: no.
e2e_keys Escape
e2e_wait_for "Soll die Änderung abgespeichert werden"
e2e_type n
e2e_wait_gone " AUTOEXEC.BAT "

# The UTF-8 window: the paste exactly, two lines, at the cursor.
e2e_tmux set-buffer -- "Preis 5 € – 中文
zwei "
e2e_tmux paste-buffer -p
e2e_poll "the pasted text" line_starts 0 "Preis 5 € – 中文 "
line_starts 1 "zwei original " || e2e_fail "the second pasted line should run into the old text: $(e2e_row 3)"
# One undo takes all of it back, and the paste again.
e2e_keys C-u
e2e_poll "the paste undone" line_starts 0 "original "
e2e_tmux paste-buffer -p
e2e_poll "the text pasted again" line_starts 1 "zwei original "
e2e_keys F2
e2e_poll "the modified mark gone after saving" e2e_screen_lacks "═☼═"
e2e_assert_saved -tx1 "$E2E_DIR/text.txt" 'Preis 5 \342\202\254 \342\200\223 \344\270\255\346\226\207\nzwei original\n'
[ "$(od -An -tx1 "$E2E_DIR/AUTOEXEC.BAT")" = "$(printf '@ECHO OFF\r\n' | od -An -tx1)" ] ||
    e2e_fail "AUTOEXEC.BAT was changed"

e2e_quit
e2e_pass "a terminal paste refused whole by the note pad with its message, taken exactly by a UTF-8 window as one undo step"
