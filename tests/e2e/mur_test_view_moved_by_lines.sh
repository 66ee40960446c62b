#!/usr/bin/env bash
# An editor view moved by whole lines (cursor keys past the window's edge, wheel notches)
# shows in the terminal exactly what a complete redraw of the same screen shows, colours
# included: rows the terminal moved and rows written anew fit together.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

wheel() { e2e_type $'\e[<'"$1;$2;$3M"; }
# Rows 1 to the last, their text and the colours each cell shows (reverse video resolved);
# row 0 holds the running clock.
rows_with_colours() {
    e2e_tmux capture-pane -p -S 1 -E $((E2E_ROWS - 1))
    e2e_tmux capture-pane -p -e -S 1 -E $((E2E_ROWS - 1)) | LC_ALL=C awk '
        # a colour as set: the 16 by their number, others by their parameters
        function colour(kind, n) { return kind n }
        function sgr(list,    p, n, i, k) {
            n = split(list, p, ";")
            if (list == "") { n = 1; p[1] = 0 }
            for (i = 1; i <= n; ++i) {
                k = p[i] + 0
                if (k == 0) { fg = "d"; bg = "d"; rev = 0 }
                else if (k == 7) rev = 1
                else if (k == 27) rev = 0
                else if (k >= 30 && k <= 37) fg = colour("a", k - 30)
                else if (k >= 90 && k <= 97) fg = colour("a", k - 82)
                else if (k >= 40 && k <= 47) bg = colour("a", k - 40)
                else if (k >= 100 && k <= 107) bg = colour("a", k - 92)
                else if (k == 39) fg = "d"
                else if (k == 49) bg = "d"
                else if (k == 38 || k == 48) {
                    if (p[i + 1] == 5) { c = colour("p", p[i + 2]); i += 2 }
                    else { c = colour("r", p[i + 2] "," p[i + 3] "," p[i + 4]); i += 4 }
                    if (k == 38) fg = c; else bg = c
                }
            }
        }
        # the colours carry over from line to line
        BEGIN { fg = "d"; bg = "d"; rev = 0 }
        {
            out = ""
            line = $0
            while (length(line) > 0) {
                if (substr(line, 1, 2) == "\033[") {
                    match(line, /^\033\[[0-9;]*m/)
                    sgr(substr(line, 3, RLENGTH - 3))
                    line = substr(line, RLENGTH + 1)
                    continue
                }
                b = substr(line, 1, 1)
                line = substr(line, 2)
                # one cell per character: UTF-8 continuation bytes add none
                if (b >= "\200" && b < "\300") continue
                out = out " " (rev ? bg "/" fg : fg "/" bg)
            }
            print out
        }'
}
top_line() { e2e_row 2 | cut -c4-6; }
top_line_is() { [ "$(top_line)" = "$1" ]; }
# check STEP TOP: once line TOP is the window's first, the screen is the one a full
# redraw (after a size change there and back) gives.
check() {
    e2e_poll "$1: line $2 on top" top_line_is "$2"
    sleep 0.3
    local moved full
    moved=$(rows_with_colours)
    e2e_tmux resize-window -x "$E2E_COLS" -y $((E2E_ROWS - 1))
    e2e_poll "$1: the smaller screen" e2e_row_has $((E2E_ROWS - 2)) "Alt-X"
    e2e_tmux resize-window -x "$E2E_COLS" -y "$E2E_ROWS"
    e2e_poll "$1: the full size again" e2e_row_has $((E2E_ROWS - 1)) "Alt-X"
    sleep 0.3
    full=$(rows_with_colours)
    top_line_is "$2" || e2e_fail "$1: the redraw moved the view"
    [ "$moved" = "$full" ] || e2e_fail "$1: the screen differs from its full redraw:
$(diff <(echo "$moved") <(echo "$full") | head -20)"
}

# Lines of different lengths, every fifth with a tab: rows differ in length and content.
E2E_BEFORE_START='for i in $(seq -w 1 200); do if [ $((10#$i % 5)) = 0 ]; then printf "%s\tmit Tab und etwas mehr Text am Ende\n" "$i"; elif [ $((10#$i % 3)) = 0 ]; then echo "$i kurz"; else echo "$i zeile mit etwas text fuer den vergleich"; fi; done >lines.txt'
e2e_start_mur "$prog" lines.txt
e2e_wait_for "001 zeile"

# 21 lines show: the 22nd Down moves the view one line, the next ones one more each.
for _ in $(seq 23); do e2e_keys Down; done
check "three lines down by the cursor" 004
wheel 65 10 5
check "a wheel notch down" 007
wheel 65 10 5
wheel 65 10 5
check "two more notches" 013
wheel 64 10 5
check "a notch up" 010
# the cursor on line 24 goes up to the first line shown and one further
for _ in $(seq 15); do e2e_keys Up; done
check "one line up by the cursor" 009

e2e_quit
e2e_pass "a view moved by lines shows what its full redraw shows"
