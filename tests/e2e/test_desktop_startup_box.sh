#!/usr/bin/env bash
# zak starts with its information box over the desktop; the clock ticks at the top right
# before " ZAK V7.0" also while the box is up; Enter closes the box.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start "$prog"
e2e_wait_for "F10 Menue"
e2e_wait_for "Information"

screen=$(e2e_screen)
e2e_assert_in_order "$screen" "Information" "ZAK V7.0" "Copyright (C) 1993" "OK"
# the box stands on the desktop: the background pattern on both sides of its rows
box_row=$(e2e_screen | grep -n "Copyright (C) 1993" | head -n1 | cut -d: -f1)
line=$(e2e_row $((box_row - 1)))
[[ $line == ░*"Copyright (C) 1993"*░ ]] || e2e_fail "box row not framed by the desktop: \"$line\""

first=$(e2e_row 0)
[[ ${first:61:8} =~ ^10:0[0-9]:[0-5][0-9]$ ]] || e2e_fail "no clock at column 61: \"${first:61:8}\""
[ "${first:70:9}" = " ZAK V7.0" ] || e2e_fail "product label missing after the clock: \"${first:61}\""
clock_changed() { [ "$(e2e_row 0 | cut -c62-69)" != "${first:61:8}" ]; }
E2E_TIMEOUT=4 e2e_poll "the clock to tick under the box" clock_changed

e2e_keys Enter
e2e_wait_gone "Copyright (C) 1993"
e2e_screen_lacks "Information" || e2e_fail "the box is still there after Enter"

e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"
e2e_pass "start-up box over the desktop, ticking clock, Enter closes"
