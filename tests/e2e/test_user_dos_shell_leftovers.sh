#!/usr/bin/env bash
# Whatever the DOS shell's child leaves behind (screen modes, a killed or stopped shell),
# zak comes back to a whole, working desktop, and after Alt-X the terminal is as before.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_EXTRA_ENV="${E2E_EXTRA_ENV:-} COMSPEC=/bin/bash"
e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"

# zak's own modes on its desktop
zak_modes="alt=1 region=0-24 wrap=0 origin=0 insert=0 keys=00 mouse=0101"
modes_without_cursor() { e2e_screen_modes | sed 's/ cursor=[01]//'; }
# below the clock's row; the free memory at the end of the status line changes by itself
desktop_rows() { e2e_screen | sed -n '2,24p'; e2e_row 24 | cut -c1-60; }
desktop_attrs() { local r; for r in 1 12 24; do e2e_row_attrs "$r"; done; }

[ "$(modes_without_cursor)" = "$zak_modes" ] || e2e_fail "zak's modes at the start: $(e2e_screen_modes)"
before_rows=$(desktop_rows)
before_attrs=$(desktop_attrs)

open_shell() {
    e2e_keys M-o
    e2e_wait_for "Dos Shell"
    e2e_keys Up Up Enter
    e2e_wait_for "Geben Sie EXIT ein, um zum Programm zurückzukehren..."
    e2e_poll "the shell prompt" shell_prompt_shown
}
shell_prompt_shown() { e2e_screen | grep -qE '[$#] *$'; }

# After the child: the desktop whole and in its colours, zak's modes, keys answered.
assert_desktop_back() {
    e2e_wait_for "F10 Menue"
    kill -0 "$pid" 2>/dev/null || e2e_fail "$1: the program is gone"
    e2e_poll "zak's modes after $1" test "$(modes_without_cursor)" = "$zak_modes"
    [ "$(desktop_rows)" = "$before_rows" ] || e2e_fail "$1: the desktop is not redrawn whole"
    [ "$(desktop_attrs)" = "$before_attrs" ] || e2e_fail "$1: the desktop's colours differ"
    e2e_keys M-o
    e2e_wait_for "Dos Shell"
    e2e_keys Escape
    e2e_wait_gone "Dos Shell"
}

# every mode at once: alternate screen, hidden cursor, any-motion mouse, colours, a scroll
# region, no autowrap, origin and insert mode, application cursor keys and keypad
open_shell
e2e_type "printf '\\e[?1049h\\e[?25l\\e[?1003h\\e[?1006h\\e[41;33m\\e[4;9r\\e[?7l\\e[?6h\\e[4h\\e[?1h\\e='; exit"
e2e_keys Enter
assert_desktop_back "a child that left its modes"

open_shell
e2e_type 'kill -9 $$'
e2e_keys Enter
assert_desktop_back "kill -9 of the shell"

open_shell
e2e_type 'kill -STOP $$'
e2e_keys Enter
assert_desktop_back "kill -STOP of the shell"

e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "Alt-X after the shells: exit code $code"
e2e_assert_terminal_restored
[ "$(e2e_screen_modes)" = "$E2E_DEFAULT_MODES" ] || e2e_fail "modes after the end: $(e2e_screen_modes)"
e2e_pass "the desktop comes back after every child and the terminal after the end"
