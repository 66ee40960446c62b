#!/usr/bin/env bash
# Every way out of zak ends it with the expected exit code and gives the terminal back:
# normal screen (the text printed before the start visible again), cursor shown,
# the shell prompt waiting.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

quit_alt_x()      { e2e_keys M-x; }
quit_menu_ende()  { e2e_keys M-o; e2e_wait_for "Dos Shell"; e2e_keys e; }
quit_bar_walk()   {
    e2e_keys F10 Right Enter
    e2e_wait_for "Dos Shell"
    # seven items, separators are skipped: six steps down reach "Ende"
    e2e_keys Down Down Down Down Down Down Enter
}
quit_status_click() {
    # SGR mouse press and release on "Alt-X Beenden" (column 4, bottom row; 1-based).
    e2e_type $'\e[<0;4;25M'
    e2e_type $'\e[<0;4;25m'
}
quit_sigterm() {
    local pid
    pid=$(e2e_program_pid) || e2e_fail "no program process found"
    kill -TERM "$pid"
}

# action | accepted exit codes | what
cases=(
    "quit_alt_x|0|Alt-X"
    "quit_menu_ende|0|Ende chosen by its hot key in the Option menu"
    "quit_bar_walk|0|Ende reached with F10, Right, Enter, Down to the last item, Enter"
    "quit_status_click|0|a mouse click on the Alt-X status key"
    "quit_sigterm|0 143|SIGTERM"
)

run_case() {
    local action=$1 codes=$2 what=$3 code
    e2e_start_on_desktop "$prog"
    "$action"
    code=$(e2e_wait_exit) || exit 1
    [[ " $codes " == *" $code "* ]] || e2e_fail "$what: exit code $code, expected one of: $codes"
    e2e_assert_terminal_restored
    echo "ok: $what (exit $code)"
}

for c in "${cases[@]}"; do
    IFS='|' read -r action codes what <<<"$c"
    # each case in its own subshell: a fresh session, temp dir and cleanup
    ( run_case "$action" "$codes" "$what" ) || exit 1
done
e2e_pass "zak ends and restores the terminal on every way out"
