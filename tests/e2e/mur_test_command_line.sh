#!/usr/bin/env bash
# mur's command line: --help and --version print and end, each named file gets its own
# window, a name that does not exist an empty one, and an untitled window comes from the menu.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

help=$("$prog" --help) || e2e_fail "--help should end with 0"
case $help in *"Aufruf: mur [DATEI...]"*) ;; *) e2e_fail "--help printed: $help" ;; esac
version=$("$prog" --version) || e2e_fail "--version should end with 0"
[ "$version" = "mur 2.0" ] || e2e_fail "--version printed: $version"
"$prog" --bogus 2>/dev/null && e2e_fail "an unknown option should fail"

E2E_BEFORE_START="printf 'erste\r\n' >a.txt; printf 'zweite\r\n' >b.txt"
e2e_start_mur "$prog" a.txt b.txt fehlt.txt
# The last one named lies in front: the missing file, empty.
e2e_wait_for "fehlt.txt"
e2e_screen_lacks "erste" || e2e_fail "the empty window should cover the others"
e2e_keys F6
e2e_poll "the next window" e2e_screen_has "erste"
e2e_keys F6
e2e_poll "the next window" e2e_screen_has "zweite"
[ ! -e "$E2E_DIR/fehlt.txt" ] || e2e_fail "opening a missing file must not create it"

# A paste arrives as typed text.
e2e_tmux set-buffer -- "eingefügt"
e2e_tmux paste-buffer -p
e2e_poll "the pasted text" e2e_screen_has "eingefügtzweite"

# Fenster / Kacheln: the three windows side by side.
e2e_keys F10 Right Right Right Right Right Enter
e2e_wait_for "Kacheln"
e2e_type "k"
e2e_poll "tiled windows" e2e_screen_has "erste"
e2e_screen_has "fehlt.txt" || e2e_fail "all three windows should be visible when tiled"

e2e_keys M-x
e2e_wait_for "wurde verändert."
e2e_keys Tab Enter
e2e_assert_exit 0
e2e_assert_terminal_restored
e2e_pass "command line options, files in windows, paste and tiling"
