#!/usr/bin/env bash
# Without sixel or kitty graphics (tmux) the picture comes in block characters, and its
# texts are written over the blocks as characters: the number typed into the label's dialog
# can be read in the preview, as can the picture's fixed texts and the label's size.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"
e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_type "Rand"
e2e_wait_for "Rand"
# OK keeps what was typed; "Nein" to the printer question prints nothing
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_keys Escape
e2e_wait_gone "Ist der Drucker bereit"

e2e_open_layout_preview
e2e_wait_for "Rand"
for text in "Datum:" "71 mm x 59 mm" "Z A K  7.0" "D" "HD" "Etiketten Größe:" "ZAK V7.0"; do
    e2e_screen_has "$text" || e2e_fail "\"$text\" cannot be read in the picture"
done
e2e_leave_layout_preview
e2e_quit
e2e_pass "the picture's texts can be read over its blocks"
