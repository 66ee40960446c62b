#!/usr/bin/env bash
# A damaged label file and a save into a missing directory each give their "FEHLER" box;
# the program runs on: F5 still saves the form file and Alt-X ends it normally.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"

# Line 10 is the folder label's style: a word there makes the file unusable.
{
    printf 'Ordner\r\n'
    for i in $(seq 2 9); do printf '\r\n'; done
    printf 'vier\r\n'
} >"$E2E_DIR/KAPUTT.ZAK"

e2e_keys F3
e2e_wait_for "Etikett Laden"
e2e_keys C-y
e2e_type "KAPUTT.ZAK"
e2e_keys Enter
e2e_wait_for "FEHLER"
e2e_screen_has "C:\\KAPUTT.ZAK" || e2e_fail "the message does not name the file"
e2e_screen_has "ist keine Etiketten-Datei oder beschädigt." || e2e_fail "the damage is not reported"
e2e_screen_has "Die Etiketten bleiben unverändert." || e2e_fail "the message does not say nothing was loaded"
e2e_screen_lacks "Lade die Datei:" || e2e_fail "the wait box stayed"
e2e_keys Enter
e2e_wait_gone "FEHLER"

e2e_keys F2
e2e_wait_for "Etikett Speichern"
e2e_keys C-y
e2e_type 'FEHLT\NEU.ZAK'
e2e_keys Enter
e2e_wait_for "Datei nicht gefunden, Verzeichnis überprüfen"
e2e_screen_has "FEHLER" || e2e_fail "the save message has no title"
e2e_keys Enter
e2e_wait_gone "Datei nicht gefunden"

e2e_keys F5
e2e_wait_for "Formular Speichern"
e2e_screen_has "BEISPIEL.FOR" || e2e_fail "the proposed form file name is missing"
e2e_keys Enter
e2e_wait_gone "Formular Speichern"
e2e_poll "BEISPIEL.FOR to be written" test -s "$E2E_DIR/BEISPIEL.FOR"
# 47 lines, all empty but the two VAT rates.
for line in $(seq 1 47); do
    case $line in 16 | 28) printf '15' ;; esac
    printf '\r\n'
done >"$E2E_DIR/expected.for"
cmp "$E2E_DIR/expected.for" "$E2E_DIR/BEISPIEL.FOR" || e2e_fail "saved form file differs"

e2e_quit
e2e_pass "damaged file and missing directory give their messages, the program runs on"
