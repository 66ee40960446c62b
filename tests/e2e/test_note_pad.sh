#!/usr/bin/env bash
# F4 opens the note pad on NOTIZ.TXT of the current directory: Esc and "Nein" leave the file
# as it was; typed text, Tab to "Sichern" and Enter write it back in CP437 with CR LF and
# keep the old version as NOTIZ.BAK. The terminal is sane after Alt-X.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"
notes=$E2E_DIR/NOTIZ.TXT
# "Grüße" in CP437, a DOS text
printf 'Gr\x81\xe1e\r\n' >"$notes"
printf 'Gr\x81\xe1e\r\n' >"$E2E_DIR/old.txt"

e2e_keys F4
e2e_wait_for " Notizblatt "
e2e_wait_for "Grüße"
e2e_screen_has "Sichern" || e2e_fail "no Sichern button"
e2e_screen_has "Abbruch" || e2e_fail "no Abbruch button"
e2e_type "weg "
e2e_wait_for "weg Grüße"
e2e_keys Escape
e2e_wait_for "Soll die Änderung abgespeichert werden ?"
e2e_type "n"
e2e_wait_gone " Notizblatt "
cmp -s "$E2E_DIR/old.txt" "$notes" || e2e_fail "Nein changed NOTIZ.TXT: $(od -c "$notes" | head -3)"
[ ! -e "$E2E_DIR/NOTIZ.BAK" ] || e2e_fail "Nein left a backup"

e2e_keys F4
e2e_wait_for "Grüße"
e2e_keys C-NPage
e2e_type "Käse"
e2e_keys Enter
e2e_type "Brot"
e2e_wait_for "Brot"
e2e_keys Tab
e2e_keys Enter
e2e_wait_gone " Notizblatt "
e2e_screen_lacks "FEHLER" || e2e_fail "an error box after a good save"
printf 'Gr\x81\xe1e\r\nK\x84se\r\nBrot' >"$E2E_DIR/expected.txt"
e2e_poll "NOTIZ.TXT to be written" cmp -s "$E2E_DIR/expected.txt" "$notes"
cmp -s "$E2E_DIR/old.txt" "$E2E_DIR/NOTIZ.BAK" || e2e_fail "NOTIZ.BAK is not the old text"

e2e_quit
e2e_assert_terminal_restored
e2e_pass "F4 edits NOTIZ.TXT: Nein keeps it, Sichern writes it in CP437 with a .BAK, terminal restored"
