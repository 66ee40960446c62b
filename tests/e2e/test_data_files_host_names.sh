#!/usr/bin/env bash
# A label file whose name CP437 cannot spell ("Preis€.ZAK"): the chooser lists it in its
# characters, picked from the list it loads, and saved under the name typed as listed it is
# written back to that very file.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The file: start-up values with the 3½-inch disk label's texts; "Größe 9" in CP437, as the contents stay CP437.
label_file() { e2e_label_file P7 3 $'Gr\x94\xe1e 9' 1.0 Euro; }

e2e_start_on_desktop "$prog"
label_file >"$E2E_DIR/Preis€.ZAK"
label_file >"$E2E_DIR/expected.zak"

e2e_keys F3
e2e_wait_for "Etikett Laden"
e2e_wait_for "Preis€.ZAK"
e2e_screen_lacks "Preis?.ZAK" || e2e_fail "the name is listed with a question mark"
e2e_keys Tab Enter
e2e_wait_for "Lade die Datei:"
# HOME is the test directory, so it is drive C: here.
e2e_screen_has 'C:\Preis€.ZAK' || e2e_fail "the wait box does not name the file in its characters"
e2e_wait_gone "Lade die Datei:"
e2e_screen_lacks "FEHLER" || e2e_fail "loading the listed file failed"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_wait_for "Größe 9"
e2e_screen_has "P7" || e2e_fail "the loaded number is not shown"
e2e_screen_has "Euro" || e2e_fail "the loaded copyright note is not shown"
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Disketten Etikett 3.5"

# Saved under the listed name: the same file, the same bytes, and no second file.
rm "$E2E_DIR/Preis€.ZAK"
e2e_keys F2
e2e_wait_for "Etikett Speichern"
e2e_keys C-y
e2e_type "Preis€.ZAK"
e2e_wait_for "Preis€.ZAK"
e2e_keys Enter
e2e_wait_gone "Etikett Speichern"
e2e_poll "Preis€.ZAK to be written" test -s "$E2E_DIR/Preis€.ZAK"
cmp "$E2E_DIR/expected.zak" "$E2E_DIR/Preis€.ZAK" ||
    e2e_fail "saved bytes differ: $(cmp -l "$E2E_DIR/expected.zak" "$E2E_DIR/Preis€.ZAK" | head -5)"
[ "$(find "$E2E_DIR" -maxdepth 1 -name '*.ZAK' | wc -l)" = 1 ] || e2e_fail "another file was written"
e2e_screen_lacks "FEHLER" || e2e_fail "a message after a good save"

e2e_quit
e2e_pass "Preis€.ZAK is listed in its characters, loads from the chooser and saves back to the same file"
