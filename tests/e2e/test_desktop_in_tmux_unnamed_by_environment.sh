#!/usr/bin/env bash
# Inside tmux with an environment that says nothing of it (TERM=xterm-256color, no TMUX: ssh
# from a tmux pane, a program started with a clean environment), the terminal's own answer
# tells: the desktop's pattern fills every row, after the start-up box and after a menu too.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

pattern_row=""
for ((i = 0; i < E2E_COLS; ++i)); do pattern_row+="░"; done
desktop_is_whole() {
    local y
    for ((y = 1; y <= 23; ++y)); do [ "$(e2e_row $y)" = "$pattern_row" ] || return 1; done
}
expect_whole_desktop() {
    e2e_poll "the pattern full width on every desktop row ($1)" desktop_is_whole
}

E2E_HIDE_TMUX=1 e2e_start_on_desktop "$prog"
e2e_program_env_lacks '^TMUX=' ||
    e2e_fail "the program's environment names tmux"
expect_whole_desktop "after the start-up box"
e2e_keys F10 Enter
e2e_wait_for "Copyright Info  Alt-C"
e2e_keys Escape Escape
e2e_wait_gone "Copyright Info  Alt-C"
expect_whole_desktop "after a menu"
e2e_quit
e2e_pass "tmux known by its answer: the desktop whole"
