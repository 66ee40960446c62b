#!/usr/bin/env bash
# F2 saves the label records as "BEISPIEL.ZAK" (CP437, CR LF, 101 lines); after the 3½-inch
# disk label is changed, F3 loads the file back and the dialog shows the saved values again.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The saved file: start-up values with the 3½-inch disk label's texts, "Größe 7" in CP437.
expected_file() { e2e_label_file A1 2 $'Gr\x94\xe1e 7' 7.0 '(C) 1993'; }

# The label's dialog, left with Esc or OK, then "N" at the readiness question.
leave_disk_dialog() {
    e2e_keys "$1"
    e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
    e2e_type "n"
    e2e_wait_gone "Disketten Etikett 3.5"
}

e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_type "A1"
e2e_keys Tab C-y
e2e_type "2"
e2e_keys Tab Tab
e2e_type "Größe 7"
e2e_keys Tab
e2e_type "7.0"
e2e_keys Tab
e2e_type "(C) 1993"
leave_disk_dialog Enter

e2e_keys F2
e2e_wait_for "Etikett Speichern"
e2e_screen_has "Bitte Dateinamen mit  .ZAK  eingeben." || e2e_fail "the prompt text is missing"
e2e_screen_has "BEISPIEL.ZAK" || e2e_fail "the proposed name is missing"
e2e_keys Enter
e2e_wait_gone "Etikett Speichern"
e2e_poll "BEISPIEL.ZAK to be written" test -s "$E2E_DIR/BEISPIEL.ZAK"
expected_file >"$E2E_DIR/expected.zak"
cmp "$E2E_DIR/expected.zak" "$E2E_DIR/BEISPIEL.ZAK" ||
    e2e_fail "saved bytes differ: $(cmp -l "$E2E_DIR/expected.zak" "$E2E_DIR/BEISPIEL.ZAK" | head -5)"
e2e_screen_lacks "FEHLER" || e2e_fail "a message after a good save"

# A change after saving: another number and program name.
e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_keys C-y
e2e_type "B2"
e2e_keys Tab Tab Tab C-y
e2e_type "Anders"
leave_disk_dialog Enter

e2e_keys F3
e2e_wait_for "Etikett Laden"
e2e_keys C-y
e2e_type "BEISPIEL.ZAK"
e2e_keys Enter
e2e_wait_for "Lade die Datei:"
# HOME is the test directory, so it is drive C: here.
e2e_screen_has "C:\\BEISPIEL.ZAK" || e2e_fail "the wait box does not name the file"
e2e_wait_gone "Lade die Datei:"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_wait_for "Größe 7"
e2e_screen_has "A1" || e2e_fail "the loaded number is not shown"
e2e_screen_lacks "Anders" || e2e_fail "the changed program name is still shown"
e2e_screen_lacks "B2" || e2e_fail "the changed number is still shown"
e2e_screen_has "(C) 1993" || e2e_fail "the loaded copyright note is not shown"
leave_disk_dialog Escape

e2e_quit
e2e_pass "F2 saves BEISPIEL.ZAK in CP437, F3 loads it back, the dialog shows the saved values"
