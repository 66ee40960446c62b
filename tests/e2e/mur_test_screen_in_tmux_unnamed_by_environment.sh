#!/usr/bin/env bash
# Inside tmux with an environment that says nothing of it (TERM=xterm-256color, no TMUX: ssh
# from a tmux pane, a program started with a clean environment), the terminal's own answer
# tells: the window's frame is drawn full width, and a closed dialog leaves nothing behind.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

repeated() {
    local s="" i
    for ((i = 0; i < $2; ++i)); do s+=$1; done
    printf '%s' "$s"
}
# the window filling the desktop, as its frame is laid out at 80 columns
top="╔═[■]$(repeated ═ 30) C:\\t.txt $(repeated ═ 30)[↕]═╗"
bottom="╚$(repeated ═ 6) 1:1 $(repeated ═ 6)◄■$(repeated ▒ 57)►═╝"

top_is_whole() { [ "$(e2e_row 1)" = "$top" ]; }
expect_whole_window() {
    e2e_poll "the window's top frame line full width ($1)" top_is_whole
    [ "$(e2e_row 23)" = "$bottom" ] || e2e_fail "bottom frame line $1: $(e2e_row 23)"
    local n
    for ((n = 0; n < 21; ++n)); do
        [ -z "$(e2e_window_text $n)" ] || e2e_fail "window line $n not blank $1: $(e2e_window_text $n)"
    done
}

E2E_HIDE_TMUX=1 e2e_start_mur "$prog" t.txt
pid=$(e2e_program_pid)
[ -n "$pid" ] && ! tr '\0' '\n' <"/proc/$pid/environ" | grep -q '^TMUX=' ||
    e2e_fail "the program's environment names tmux"
expect_whole_window "after the start"
e2e_keys F3
e2e_wait_for "Datei zum Editieren laden"
e2e_keys Escape
e2e_wait_gone "Datei zum Editieren laden"
expect_whole_window "after a dialog"
e2e_quit
e2e_pass "tmux known by its answer: the window whole, nothing left of the dialog"
