#!/usr/bin/env bash
# A 2 MB file in mur on the real terminal: it opens (the DOS limit of 65520 bytes is no
# longer mur's), Ctrl-PgDn goes to its end, the typed text shows there, and F2 writes the
# file back with nothing but that text added; typed at its third line too, it is written
# back with the text on both sides of the cursor.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="awk 'BEGIN { for (i = 0; i < 50000; ++i) printf \"Zeile %06d mit einem Text f\\303\\274r die Probe\\n\", i }' >gross.txt; cp gross.txt original.txt"
e2e_start_mur "$prog" gross.txt
e2e_wait_for "Zeile 000000 mit einem Text für die Probe"
size=$(stat -c %s "$E2E_DIR/original.txt")
[ "$size" -gt 2000000 ] || e2e_fail "the sample is only $size bytes"

# Waits up to 10 s for F2's write to reach BYTES; the comparison after it tells what went wrong.
wait_saved_size() {
    local _
    for _ in $(seq 200); do
        [ "$(stat -c %s "$E2E_DIR/gross.txt")" -eq "$1" ] && break
        sleep 0.05
    done
}

e2e_keys C-NPage
e2e_poll "the last line above the end" e2e_screen_has "Zeile 049999 mit einem Text für die Probe"
e2e_type "Ende."
e2e_poll "the typed text at the end" e2e_screen_has "Ende."
e2e_keys F2
wait_saved_size $((size + 5))
{ cat "$E2E_DIR/original.txt"; printf 'Ende.'; } | cmp -s - "$E2E_DIR/gross.txt" ||
    e2e_fail "the saved file should be the original with \"Ende.\" at its end"

e2e_keys C-PPage
e2e_poll "the first line again" e2e_screen_has "Zeile 000000 mit einem Text für die Probe"
e2e_keys Down Down
e2e_type "Mitte "
e2e_poll "the typed text in the third line" e2e_screen_has "Mitte Zeile 000002"
e2e_keys F2
wait_saved_size $((size + 11))
{ head -n 2 "$E2E_DIR/original.txt"; printf 'Mitte '; tail -n +3 "$E2E_DIR/original.txt"; printf 'Ende.'; } |
    cmp -s - "$E2E_DIR/gross.txt" || e2e_fail "the saved file should have \"Mitte \" before its third line"

e2e_quit
e2e_pass "a 2 MB file opened, edited at its end and in its third line, and saved"
