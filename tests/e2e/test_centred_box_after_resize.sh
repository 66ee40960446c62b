#!/usr/bin/env bash
# The start-up box stands in the middle of the desktop, and is moved to the middle again
# whenever the terminal changes size.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start "$prog"
e2e_wait_for "Copyright (C) 1993"

# The box's top frame row: its first and last column (1-based) on the screen.
box_columns() {
    e2e_screen | awk '/╔/ { s = index($0, "╔"); e = index($0, "╗"); print NR - 1, s, e; exit }'
}
# left and right margins of the box are equal (to a column) and the box's top row is
# about half way down the desktop between menu bar and status line
check_centred() {
    local cols=$1 rows=$2 row s e
    read -r row s e < <(box_columns)
    [ -n "$e" ] || e2e_fail "no box frame at ${cols}x${rows}"
    # awk's index counts bytes: a frame corner is 3 bytes, the line before it ASCII or pattern
    local line left width right
    line=$(e2e_row "$row")
    left=${line%%╔*}
    width=$(($(printf '%s' "${line#*╔}" | sed 's/╗.*//' | wc -m) + 2))
    left=$(printf '%s' "$left" | wc -m)
    right=$((cols - left - width))
    [ $((left - right)) -le 1 ] && [ $((right - left)) -le 1 ] ||
        e2e_fail "box at ${cols}x${rows}: $left columns left of it, $right right of it"
    echo "$row"
}
top80=$(check_centred 80 25) || exit 1
e2e_tmux resize-window -x 120 -y 40
e2e_poll "the box to move at 120x40" bash -c '[ "$(tmux -L '"$E2E_SOCKET"' capture-pane -p | grep -n "╔" | head -1 | cut -d: -f1)" != '"$((top80 + 1))"' ]'
top120=$(check_centred 120 40) || exit 1
# the desktop grew by 15 rows: the box went down by half of that
[ $((top120 - top80)) -ge 7 ] && [ $((top120 - top80)) -le 8 ] ||
    e2e_fail "box top row $top80 at 80x25 and $top120 at 120x40"
e2e_tmux resize-window -x 80 -y 25
e2e_poll "the box back at row $top80" bash -c '[ "$(tmux -L '"$E2E_SOCKET"' capture-pane -p | grep -n "╔" | head -1 | cut -d: -f1)" = '"$((top80 + 1))"' ]'
check_centred 80 25 >/dev/null || exit 1
e2e_keys Enter
e2e_wait_gone "Copyright (C) 1993"
e2e_quit
e2e_pass "a centred box stays centred when the terminal changes size"
