#!/usr/bin/env bash
# Choosing how to show a picture sends tmux nothing it could take for a title: the pane's
# title is the same before the preview, during it and after the program has ended; with TMUX
# in the environment and without it (tmux then known only by its answer).
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

blocks_shown() { e2e_screen | grep -q '[▀▄▌▐▖▗▘▝▚▞▙▛▜▟]'; }
title() { e2e_tmux display-message -p '#{pane_title}'; }

# check_title HIDE_TMUX WHAT
check_title() {
    local what=$2
    E2E_HIDE_TMUX=$1 e2e_start_on_desktop "$prog"
    e2e_tmux select-pane -T "e2e pane title"
    [ "$(title)" = "e2e pane title" ] || e2e_fail "$what: could not set the pane title: $(title)"

    e2e_keys M-F7
    e2e_wait_for "Disketten Etikett  3½ Zoll"
    e2e_keys Enter
    e2e_wait_for "Ist eine EGA oder VGA Grafikkarte vorhanden ?"
    e2e_type "j"
    e2e_poll "the picture in block characters" blocks_shown
    sleep 0.5
    [ "$(title)" = "e2e pane title" ] || e2e_fail "$what: the preview changed the pane title to: $(title)"
    e2e_keys Escape
    e2e_wait_for "Bitte wählen Sie ein Etikett aus !"
    e2e_keys Escape
    e2e_wait_for "Ist eine EGA oder VGA Grafikkarte vorhanden ?"
    e2e_type "n"
    e2e_wait_gone "Grafik"
    e2e_quit
    [ "$(title)" = "e2e pane title" ] || e2e_fail "$what: the pane title after the program: $(title)"
    e2e_cleanup
}

check_title "" "TMUX set"
check_title 1 "no TMUX"
e2e_pass "the preview leaves the pane title alone, with TMUX set and without"
