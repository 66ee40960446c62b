#!/usr/bin/env bash
# Shift-F1 prints 3½-inch disk labels: the fields typed into the dialog, OK, "J" at the
# readiness question; the printer receives its reset and the labels; the dialog comes back
# with the same values, and "N" at the question ends the command.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# One label of the NLQ style as the layout draws it, each line ending CR LF, then the
# one-line gap to the next label. The date is the harness's fixed day.
label_lines() {
    iconv -f UTF-8 -t CP437 <<'LINES' | sed 's/$/\r/'
╒════════════════╤═════════╕
│   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │
│   █▒▒▒▒▒▒█  I  ├─────────┤
│   ██▀▀▀▀██  S  │ 3½"  HD │
│   ██ █  ██  K  ├─────────┤
│   ▀▀────▀▀     │      A1 │
├────────────────┴─────────┤
│                 Werkzeug │
│                      7.0 │
├──────────────────────────┤
│                 (C) 1993 │
├──────────────────────────┤
│   Datum: 22.12.2026      │
╘══════════════════════════╛

LINES
}

expected_job() {
    printf '\e@'               # the printer check
    printf '\x12\ex\x01'       # NLQ: condensed off, letter quality on
    for copy in 1 2; do
        printf '\es\x01\eU\x01' # slow print, one direction
        label_lines
        printf '\es\x00\eU\x00' # normal speed, both directions
    done
    printf '\ex\x00\x0f'       # letter quality off, condensed on
}

e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_type "A1"
e2e_keys Tab C-y
e2e_type "2"
e2e_keys Tab Tab
e2e_type "Werkzeug"
e2e_keys Tab
e2e_type "7.0"
e2e_keys Tab
e2e_type "(C) 1993"
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_screen_has "Drucker" || e2e_fail "the question has no title"
[ -s "$E2E_PRINTER" ] && e2e_fail "something was printed before the answer"
e2e_type "j"

# the dialog again, with what was typed
e2e_wait_gone "Ist der Drucker bereit"
e2e_wait_for "Disketten Etikett 3.5"
e2e_wait_for "Werkzeug"
e2e_screen_has "(C) 1993" || e2e_fail "the dialog lost the copyright note"
expected_job >"$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$E2E_PRINTER" ||
    e2e_fail "printed bytes differ: $(cmp -l "$E2E_DIR/expected" "$E2E_PRINTER" | head -5)"

# Esc keeps the values, the question comes again, "N" goes back to the menu
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Ist der Drucker bereit"
e2e_wait_gone "Disketten Etikett 3.5"
cmp -s "$E2E_DIR/expected" "$E2E_PRINTER" || e2e_fail "no answer but yes prints"

e2e_quit
e2e_pass "Shift-F1 prints the typed label twice, the dialog comes back, N ends"
