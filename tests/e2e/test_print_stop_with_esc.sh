#!/usr/bin/env bash
# A job of 99,999,999 disk labels prints while the clock keeps ticking, and Esc stops it
# after the copy being printed: the printout ends with a whole label and the job's closing
# commands, and the dialog comes back.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# One copy as the layout sends it: slow print and one direction, the label, back again.
one_copy() {
    printf '\es\x01\eU\x01'
    iconv -f UTF-8 -t CP437 <<'LINES' | sed 's/$/\r/'
╒════════════════╤═════════╕
│   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │
│   █▒▒▒▒▒▒█  I  ├─────────┤
│   ██▀▀▀▀██  S  │ 3½"  HD │
│   ██ █  ██  K  ├─────────┤
│   ▀▀────▀▀     │      A1 │
├────────────────┴─────────┤
│                          │
│                          │
├──────────────────────────┤
│                          │
├──────────────────────────┤
│   Datum: 22.12.2026      │
╘══════════════════════════╛

LINES
    printf '\es\x00\eU\x00'
}

e2e_start_on_desktop "$prog"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_type "A1"
e2e_keys Tab C-y
e2e_type "99999999"
e2e_keys Enter
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "j"
e2e_wait_gone "Ist der Drucker bereit"

# printing: the printout grows and the clock moves on
clock_now() { e2e_row 0 | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }
first_clock=$(clock_now)
e2e_poll "the printout to grow" test -s "$E2E_PRINTER"
clock_moved() { [ "$(clock_now)" != "$first_clock" ]; }
e2e_poll "the clock to tick while printing" clock_moved
e2e_screen_lacks "Disketten Etikett 3.5" || e2e_fail "the job ended by itself"

e2e_keys Escape
e2e_wait_for "Disketten Etikett 3.5"
size1=$(stat -c %s "$E2E_PRINTER")
sleep 0.5
[ "$(stat -c %s "$E2E_PRINTER")" = "$size1" ] || e2e_fail "the job goes on after Esc"

# the printer check, the NLQ commands, whole copies only, the closing commands
one_copy >"$E2E_DIR/copy"
copy_size=$(stat -c %s "$E2E_DIR/copy")
head_size=6 tail_size=4  # ESC @, NLQ on (DC2, ESC x 1); NLQ off (ESC x 0, SI)
copies=$(((size1 - head_size - tail_size) / copy_size))
[ $((head_size + copies * copy_size + tail_size)) = "$size1" ] ||
    e2e_fail "the printout of $size1 bytes is no whole number of $copy_size-byte labels"
[ "$copies" -ge 1 ] && [ "$copies" -lt 99999999 ] || e2e_fail "$copies copies printed"
tail -c $((copy_size + tail_size)) "$E2E_PRINTER" >"$E2E_DIR/last"
{ cat "$E2E_DIR/copy"; printf '\ex\x00\x0f'; } | cmp -s - "$E2E_DIR/last" ||
    e2e_fail "the last label is not whole or the closing commands are missing"

e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_type "n"
e2e_wait_gone "Disketten Etikett 3.5"
e2e_quit
e2e_pass "Esc stops a long job after a whole copy"
