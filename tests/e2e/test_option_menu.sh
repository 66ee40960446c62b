#!/usr/bin/env bash
# Opening menus from the keyboard: Alt-O drops "Option" with its items, key texts and
# separators in order; Esc closes it; F10 and the arrows walk the menu bar.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# Consecutive rows of the open "Option" menu: item text | key text ("-" = a separator
# line, "" = no key text).
option_rows=(
    "Farbpalette|F8"
    "Maus|Alt-F3"
    "-|"
    "Information|"
    "Handbuch|"
    "Notizen|F4"
    "-|"
    "Dos Shell|"
    "Ende|Alt-X"
)

# Checks that rows of the screen, starting at the row showing the first item, hold the
# items above in order; with the key text on the item's row, right of the item.
assert_option_menu_open() {
    local screen first row entry item key line
    mapfile -t screen < <(e2e_screen)
    first=-1
    for row in $(seq 1 23); do
        case ${screen[$row]} in *Farbpalette*) first=$row; break ;; esac
    done
    [ $first -ge 0 ] || e2e_fail "$1: the Option menu is not open"
    row=$first
    for entry in "${option_rows[@]}"; do
        IFS='|' read -r item key <<<"$entry"
        line=${screen[$row]}
        if [ "$item" = "-" ]; then
            [[ $line == *"─"* ]] || e2e_fail "$1: row $row should be a separator line"
            [[ $line =~ [A-Za-z] ]] && e2e_fail "$1: separator row $row holds text: $line"
        else
            e2e_assert_in_order "$line" "$item" $key
        fi
        row=$((row + 1))
    done
}

# no title of the bar in the selected colour (the product label at the right end is)
bar_unselected() {
    local -a attrs
    read -r -a attrs <<<"$(e2e_row_attrs 0)"
    [[ " ${attrs[*]:0:60} " != *" 4f "* ]]
}

e2e_start_on_desktop "$prog"

e2e_keys M-o
e2e_wait_for "Farbpalette"
assert_option_menu_open "after Alt-O"

# The first Esc closes the drop-down and leaves "Option" selected on the bar (selected
# colour 0x4F); the second leaves the bar.
e2e_keys Escape
e2e_wait_gone "Farbpalette"
e2e_screen_lacks "Dos Shell" || e2e_fail "Esc left part of the Option menu on the screen"
bar_unselected && e2e_fail "after one Esc the menu bar should still be selected"
e2e_keys Escape
e2e_poll "the menu bar to lose its selection" bar_unselected

# F10 selects the bar; Right twice reaches "Datei", Enter drops it.
e2e_keys F10 Right Right Enter
e2e_wait_for "Etiketten Speichern"
e2e_screen_lacks "Farbpalette" || e2e_fail "the Option menu is open together with Datei"
# Left from an open menu opens the neighbour.
e2e_keys Left
e2e_wait_for "Farbpalette"
assert_option_menu_open "after F10 Right Right Enter Left"
e2e_screen_lacks "Etiketten Speichern" || e2e_fail "Datei stayed open after Left"

# Esc twice leaves the menus; Alt-O then opens Option afresh.
e2e_keys Escape
e2e_wait_gone "Farbpalette"
e2e_keys Escape
e2e_poll "the menu bar to lose its selection" bar_unselected
e2e_keys M-o
e2e_wait_for "Farbpalette"
assert_option_menu_open "after closing and opening again"

e2e_pass "Option menu opens, closes and the bar is walked by keys"
