#!/usr/bin/env bash
# A paste from the terminal (tmux paste-buffer -p sends it bracketed) in zak: a dialog's field
# takes one of letters CP437 has as if they were typed and refuses one holding a letter CP437
# lacks whole; the note pad refuses such a paste with its error box, its text unchanged.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

paste() {
    e2e_tmux set-buffer -- "$1"
    e2e_tmux paste-buffer -p
}

e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
paste "A€1"
paste "Ä1"
e2e_poll "the second paste in the number field" e2e_screen_has "Ä1 "
e2e_screen_lacks "1Ä1" || e2e_fail "nothing of the paste with the euro sign may go into the field"
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Disketten Etikett 3.5"

e2e_keys F4
e2e_wait_for " Notizblatt "
paste "Grüße 5 €"
e2e_poll "the note pad's error box" e2e_screen_has "die es im Notizblatt nicht gibt."
e2e_screen_has "Nichts wurde eingefügt." || e2e_fail "the box should say that nothing was inserted"
e2e_keys Enter
e2e_wait_gone "Nichts wurde eingefügt."
e2e_screen_lacks "Grüße" || e2e_fail "nothing of the paste may go into the note pad"
e2e_keys Escape
e2e_wait_for "Soll die Änderung abgespeichert werden ?"
e2e_type "n"
e2e_wait_gone " Notizblatt "
[ ! -e "$E2E_DIR/NOTIZ.TXT" ] || e2e_fail "the note pad's file should not have been written"

e2e_quit
e2e_pass "a paste in zak: a field takes CP437 letters as typed and refuses a euro sign whole, the note pad refuses it with its box"
