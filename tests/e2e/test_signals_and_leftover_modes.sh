#!/usr/bin/env bash
# A scroll region left by an earlier program does not disturb zak's first screen, and
# SIGQUIT with a dialog open ends zak with the terminal given back like the other signals.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="printf '\\e[5;10r\\e[?7l\\e[2;1H'"
# (setting a region homes the cursor: it goes back below the text printed before)
e2e_start "$prog"
e2e_wait_for "Copyright (C) 1993"
e2e_wait_for "F10 Menue"
[ "$(e2e_pane_flag scroll_region_upper)-$(e2e_pane_flag scroll_region_lower)" = 0-24 ] ||
    e2e_fail "the scroll region left before the start is still set"
# the start-up box stands whole: its frame's top and bottom corners on their rows
top=$(e2e_screen | grep -n '╔' | head -n1 | cut -d: -f1)
bottom=$(e2e_screen | grep -n '╚' | head -n1 | cut -d: -f1)
[ -n "$top" ] && [ -n "$bottom" ] && [ "$bottom" -gt "$top" ] || e2e_fail "the start-up box is not whole"
e2e_row 0 | grep -q "ZAK V7.0" || e2e_fail "the menu row is not on the first row"
e2e_dismiss_startup_box
pid=$(e2e_program_pid) || e2e_fail "no program process found"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
kill -QUIT "$pid"
code=$(e2e_wait_exit) || exit 1
[ "$code" = 131 ] || e2e_fail "SIGQUIT: exit code $code, expected 131"
e2e_assert_terminal_restored
[ "$(e2e_screen_modes)" = "$E2E_DEFAULT_MODES" ] || e2e_fail "modes after SIGQUIT: $(e2e_screen_modes)"
e2e_pass "leftover modes at the start and SIGQUIT with a dialog open"
