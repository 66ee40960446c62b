#!/usr/bin/env bash
# Inside a multiplexer with an environment that says nothing of it (TERM=xterm-256color, no
# TMUX or STY: ssh from a multiplexer's window, a program started with a clean environment),
# the terminal's own answer tells: the window's frame is drawn full width, and a closed dialog
# leaves nothing behind. In tmux, which repeats only ASCII, and in GNU screen inside tmux,
# which repeats nothing.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
prog=$(readlink -f -- "$prog")

repeated() {
    local s="" i
    for ((i = 0; i < $2; ++i)); do s+=$1; done
    printf '%s' "$s"
}
# the window filling the desktop, as its frame is laid out at 80 columns
top="╔═[■]$(repeated ═ 30) C:\\t.txt $(repeated ═ 30)[↕]═╗"
bottom="╚$(repeated ═ 6) 1:1 $(repeated ═ 6)◄■$(repeated ▒ 57)►═╝"

window_is_whole() {
    [ "$(e2e_row 1)" = "$top" ] && [ "$(e2e_row 23)" = "$bottom" ] || return 1
    local n
    for ((n = 0; n < 21; ++n)); do [ -z "$(e2e_window_text $n)" ] || return 1; done
}
# expect_whole_window WHERE WHEN
expect_whole_window() {
    e2e_poll "the window's frame full width and its lines blank ($1, $2)" window_is_whole
}
# check PROGRAM WHERE: mur started through PROGRAM with the file t.txt, TMUX hidden.
check() {
    E2E_HIDE_TMUX=1 e2e_start_mur "$1" t.txt
    e2e_program_env_lacks '^(TMUX|STY)=' ||
        e2e_fail "$2: the program's environment names a multiplexer"
    expect_whole_window "$2" "after the start"
    e2e_keys F3
    e2e_wait_for "Datei zum Editieren laden"
    # Abbruch, the third control after the name: GNU screen holds a lone Esc back here
    e2e_keys Tab Tab Tab Enter
    e2e_wait_gone "Datei zum Editieren laden"
    expect_whole_window "$2" "after a dialog"
    e2e_quit
    e2e_cleanup
}

check "$prog" "tmux"

command -v screen >/dev/null 2>&1 || { echo "SKIP: GNU screen is not installed (the tmux case passed)"; exit 77; }
wrap=$(mktemp -d "${TMPDIR:-/tmp}/e2e-screen.XXXXXX")
trap 'e2e_cleanup; rm -rf "$wrap"' EXIT
mkdir -m 700 "$wrap/sockets"
# GNU screen in the pane, mur in its window with an environment of its own (no STY)
cat >"$wrap/in_screen" <<EOS
#!/bin/sh
SCREENDIR=$(printf '%q' "$wrap/sockets") exec screen -q -U -c /dev/null \\
    env -i HOME="\$HOME" PATH="\$PATH" TERM=xterm-256color LANG=C.UTF-8 $(printf '%q' "$prog") "\$@"
EOS
chmod +x "$wrap/in_screen"
check "$wrap/in_screen" "GNU screen"
e2e_pass "a multiplexer known by its answer: the window whole, nothing left of the dialog"
