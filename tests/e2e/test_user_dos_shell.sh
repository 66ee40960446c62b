#!/usr/bin/env bash
# "Dos Shell" hands the terminal to the command interpreter in its normal modes, survives
# Ctrl-C aimed at a command in that shell, and after "exit" shows the desktop again with
# the windows that were open, each still holding its state.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_EXTRA_ENV="${E2E_EXTRA_ENV:+$E2E_EXTRA_ENV }COMSPEC=/bin/sh"
e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"

# a calculator with a result on its display, to be found again afterwards
e2e_keys M-F4
e2e_wait_for "Rechner"
e2e_type "7+8="
e2e_wait_for " 15 "

# Option menu, last-but-one item
e2e_keys M-o
e2e_wait_for "Dos Shell"
e2e_keys Up Up Enter
e2e_wait_for "Geben Sie EXIT ein, um zum Programm zurückzukehren..."
[ "$(e2e_pane_flag alternate_on)" = 0 ] || e2e_fail "the alternate screen is still on in the shell"
e2e_screen_lacks "F10 Menue" || e2e_fail "the desktop is still shown in the shell"

# the child gets a cooked, echoing terminal
e2e_type 'stty -a | tr " " "\n" | grep -x -e icanon -e -icanon -e echo -e -echo | tr "\n" " "; echo :modes'
e2e_keys Enter
e2e_wait_for ":modes"
modes=$(e2e_screen | grep ':modes$' | grep -v stty)
[[ $modes == *"icanon echo"* ]] || e2e_fail "the shell runs without line editing or echo: $modes"

# Ctrl-C ends the command in the shell, not the program behind it
e2e_type "sleep 30; echo after-sleep"
e2e_keys Enter
sleep 0.3
e2e_keys C-c
e2e_type "echo still-here"
e2e_keys Enter
e2e_wait_for "still-here"
kill -0 "$pid" 2>/dev/null || e2e_fail "Ctrl-C in the shell ended the program"

e2e_type "exit"
e2e_keys Enter
e2e_wait_for "F10 Menue"
e2e_wait_for "Rechner"
e2e_screen_has " 15 " || e2e_fail "the calculator lost its display after the shell"
e2e_screen_lacks "still-here" || e2e_fail "shell output left on the redrawn desktop"
[ "$(e2e_pane_flag alternate_on)" = 1 ] || e2e_fail "the program did not take the alternate screen back"

# keys reach the calculator again: the raw mode is back
e2e_type "*2="
e2e_wait_for " 30 "

e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "Alt-X after the shell: exit code $code"
e2e_assert_terminal_restored
e2e_pass "the DOS shell gives the terminal away and takes it back"
