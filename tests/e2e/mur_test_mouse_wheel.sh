#!/usr/bin/env bash
# The mouse wheel, as the terminal reports it (buttons 4 and 5 in SGR form), scrolls the
# editor window under the pointer three lines a notch and moves the file list of the load
# dialog; the cursor stays in the text where it was.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# One notch at column x, row y (1-based, as the terminal counts): 64 up, 65 down.
wheel() { e2e_type $'\e[<'"$1;$2;$3M"; }
# The window's first line shown is "zeile N".
top_line_is() { [ "$(e2e_row 2 | cut -c4-12)" = "$1" ]; }

E2E_BEFORE_START='for i in $(seq -w 1 100); do echo "zeile $i"; done >lines.txt; for i in $(seq -w 1 30); do : >f$i.txt; done'
e2e_start_mur "$prog" lines.txt
e2e_wait_for "zeile 001"

for _ in 1 2 3 4 5; do wheel 65 10 5; done
e2e_poll "five notches down: line 16 on top" top_line_is "zeile 016"
wheel 64 10 5
wheel 64 10 5
e2e_poll "two notches up: line 10 on top" top_line_is "zeile 010"
# the cursor stayed on line 1: typing goes there and brings it back into view
e2e_type "X"
e2e_wait_for "Xzeile 001"

e2e_keys F3
e2e_wait_for "Datei zum Editieren laden"
e2e_wait_for "f01.txt      0"
# two notches down over the list: the seventh file is focused, its line below the list
row=$(e2e_screen | grep -n '║   f01.txt' | head -1 | cut -d: -f1)
col=$(e2e_row $((row - 1)) | sed 's/f01.txt.*//' | wc -m)
wheel 65 "$col" "$row"
wheel 65 "$col" "$row"
e2e_wait_for "f07.txt      0"
wheel 64 "$col" "$row"
e2e_wait_for "f04.txt      0"
e2e_keys Escape
e2e_wait_gone "Datei zum Editieren laden"
e2e_keys M-x
e2e_wait_for "wurde verändert."
e2e_keys Tab Enter
e2e_assert_exit 0
e2e_pass "the wheel scrolls the editor window three lines a notch and moves the file list"
