#!/usr/bin/env bash
# The program asks the terminal to send Alt as an ESC prefix (xterm's meta-sends-escape
# mode), with the terminal's own setting saved first and put back around the DOS shell and
# at the end. The bytes the program writes are logged on their way to tmux; a small model
# of the mode (set, reset, save, restore) reads them back at each step.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}
prog=$(readlink -f -- "$prog")
command -v script >/dev/null 2>&1 || { echo "SKIP: script (util-linux) is not installed"; exit 77; }

wrap=$(mktemp -d "${TMPDIR:-/tmp}/e2e-alt.XXXXXX")
log="$wrap/output.log"
: >"$log"
cat >"$wrap/logged" <<EOS
#!/bin/sh
exec script -q -f -e -c $(printf '%q' "$prog") $(printf '%q' "$log")
EOS
chmod +x "$wrap/logged"
E2E_EXTRA_ENV="${E2E_EXTRA_ENV:+$E2E_EXTRA_ENV }COMSPEC=/bin/sh"
e2e_start "$wrap/logged"
trap 'e2e_cleanup; rm -rf "$wrap"' EXIT

# The mode as a terminal that starts with it off would have it after the bytes so far.
mode_now() {
    local mode=off saved=() op
    while read -r op; do
        case $op in
        s) saved+=("$mode") ;;
        h) mode=on ;;
        l) mode=off ;;
        r) [ ${#saved[@]} -gt 0 ] && { mode=${saved[-1]}; unset 'saved[-1]'; } ;;
        esac
    done < <(grep -ao $'\e\[?1036[hlrs]' "$log" | sed 's/.*\(.\)$/\1/')
    echo "$mode"
}
expect_mode() {
    local got
    got=$(mode_now)
    [ "$got" = "$1" ] || e2e_fail "Alt mode $got $2, not $1"
}

e2e_wait_for "Copyright (C) 1993"
expect_mode on "while the program runs"
e2e_keys Enter
e2e_wait_gone "Copyright (C) 1993"
# an Alt key as tmux sends it: ESC and the letter
e2e_keys M-o
e2e_wait_for "Dos Shell"
e2e_keys Up Up Enter
e2e_wait_for "Geben Sie EXIT ein, um zum Programm zurückzukehren..."
expect_mode off "in the DOS shell"
e2e_type "exit"
e2e_keys Enter
e2e_wait_for "F10 Menue"
expect_mode on "after the DOS shell"
e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "Alt-X: exit code $code"
expect_mode off "after Alt-X"
# saved once per taking of the terminal and restored once per giving back
[ "$(grep -ao $'\e\[?1036[hlrs]' "$log" | sed 's/.*\(.\)$/\1/' | tr -d '\n')" = "shrshr" ] ||
    e2e_fail "Alt mode sequences: $(grep -ao $'\e\[?1036[hlrs]' "$log" | sed 's/.*\(.\)$/\1/' | tr -d '\n')"
e2e_assert_terminal_restored
e2e_pass "Alt is asked for as an ESC prefix while the program holds the terminal, and given back"
