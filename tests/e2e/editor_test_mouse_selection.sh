#!/usr/bin/env bash
# The mouse in the editor on the real terminal: a click places the cursor, a Shift-click
# extends the selection from there, a double click selects a whole line, each shown in
# the selected-text colour with the line break colouring the rest of its row.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# Text column 0 is screen column 1, text line 0 screen row 2; SGR reports count from 1.
press() { e2e_type $'\e[<'"$1;$(($2 + 2));$(($3 + 3))"'M'; }
release() { e2e_type $'\e[<'"$1;$(($2 + 2));$(($3 + 3))"'m'; }
click() { press "$1" "$2" "$3"; release "$1" "$2" "$3"; }
# The default window colours: text white on blue, selected text black on gray.
normal=1f selected=70
attrs_are() {
    local -a a
    read -r -a a <<<"$(e2e_row_attrs $((2 + $1)))"
    shift
    local want
    for want in "$@"; do
        [ "${a[${want%%=*}]}" = "${want#*=}" ] || return 1
    done
}

E2E_BEFORE_START="printf 'one\r\ntwo\r\nthree\r\n' >words.txt"
e2e_start "$prog" words.txt
e2e_wait_for "three"

click 0 1 0
e2e_poll "a click selects nothing" attrs_are 0 1=$normal 2=$normal 4=$normal
# longer than the double-click interval (8 ticks of 1/18.2 s); button code 4: left with Shift
sleep 0.6
click 4 2 1
e2e_poll "the Shift-click selection from the clicked place" \
    attrs_are 0 1=$normal 2=$selected 3=$selected 4=$selected 10=$selected
attrs_are 1 1=$selected 2=$selected 3=$normal 10=$normal || e2e_fail "the selection should end at column 2 of line 2"

sleep 0.6
click 0 3 2
click 0 3 2
e2e_poll "a double click selects the whole line" attrs_are 2 1=$selected 5=$selected 6=$selected 40=$selected
attrs_are 1 1=$normal 3=$normal || e2e_fail "the line above should no longer be selected"
attrs_are 3 1=$normal || e2e_fail "the line below is not part of the selection"

e2e_quit
e2e_assert_terminal_restored
e2e_pass "click, Shift-click and double click select in a real terminal"
