#!/usr/bin/env bash
# Choosing how to show a picture sends tmux nothing it could take for a title: the pane's
# title is the same before the preview, during it and after the program has ended; with TMUX
# in the environment and without it (tmux then known only by its answer).
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

title() { e2e_tmux display-message -p '#{pane_title}'; }

# check_title HIDE_TMUX WHAT
check_title() {
    local what=$2
    E2E_HIDE_TMUX=$1 e2e_start_on_desktop "$prog"
    e2e_tmux select-pane -T "e2e pane title"
    [ "$(title)" = "e2e pane title" ] || e2e_fail "$what: could not set the pane title: $(title)"

    e2e_open_layout_preview
    sleep 0.5
    [ "$(title)" = "e2e pane title" ] || e2e_fail "$what: the preview changed the pane title to: $(title)"
    e2e_leave_layout_preview
    e2e_quit
    [ "$(title)" = "e2e pane title" ] || e2e_fail "$what: the pane title after the program: $(title)"
    e2e_cleanup
}

check_title "" "TMUX set"
check_title 1 "no TMUX"
e2e_pass "the preview leaves the pane title alone, with TMUX set and without"
