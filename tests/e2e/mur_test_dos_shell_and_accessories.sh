#!/usr/bin/env bash
# mur's DOS shell hands the terminal to the command interpreter after its banner and takes
# it fully back; the accessories open from their keys; F7 keeps the screen usable.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_EXTRA_ENV="${E2E_EXTRA_ENV:+$E2E_EXTRA_ENV }COMSPEC=/bin/sh"
e2e_start_mur "$prog"
e2e_wait_gone "MUR Version 2.0"

# Alt-F4 the calculator, Alt-F5 the calendar, Alt-F6 the character table.
e2e_keys M-F4
e2e_wait_for "Rechner"
e2e_type "6*7="
e2e_wait_for " 42 "
e2e_keys M-F5
e2e_wait_for "Dezember  2026"
e2e_keys M-F6
e2e_wait_for "ASCII Tabelle"

# Option / DOS shell: the banner stands alone before the interpreter's prompt.
e2e_keys M-o
e2e_wait_for "DOS shell"
e2e_type "d"
e2e_wait_for 'Mit "EXIT" zurück ins Programm ...'
[ "$(e2e_pane_flag alternate_on)" = 0 ] || e2e_fail "the alternate screen is still on in the shell"
e2e_type "echo im-shell"
e2e_keys Enter
e2e_wait_for "im-shell"
e2e_type "exit"
e2e_keys Enter
e2e_wait_for "F10 Menue"
e2e_wait_for "ASCII Tabelle"
e2e_screen_lacks "im-shell" || e2e_fail "shell output left on the redrawn desktop"
[ "$(e2e_pane_flag alternate_on)" = 1 ] || e2e_fail "the alternate screen was not taken back"

# F7 twice: the tmux pane keeps its size, so mur draws on its 25 rows either way.
e2e_keys F7
e2e_wait_for "F10 Menue"
e2e_keys F7
e2e_wait_for "F10 Menue"
[ "$(e2e_row 24 | cut -c2-14)" = "Alt-X Beenden" ] || e2e_fail "the status line belongs on row 24"

e2e_quit
e2e_assert_terminal_restored
e2e_pass "DOS shell with its banner, accessories, F7"
