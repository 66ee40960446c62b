#!/usr/bin/env bash
# Colours of the top and bottom rows in the start palette (blue): menu text black on
# light gray (0x70), hot-key letters red on light gray (0x74), the clock in the hot-key
# colour, the product label in the selected-item colour (0x4F).
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# column of a text on a row (first occurrence), 0-based
col_of() {
    local row=$1 text=$2 line
    line=$(e2e_row "$row")
    local before=${line%%"$text"*}
    [ "$before" = "$line" ] && e2e_fail "\"$text\" not found on row $row"
    echo "${#before}"
}

check_cases() {
    local mode=$1 c row col attr what
    shift
    for c in "$@"; do
        IFS='|' read -r row col attr what <<<"$c"
        e2e_assert_attr "$row" "$col" "$attr" "$mode: $what"
    done
}

check_colours() {
    local mode=$1 opt dat clock=61 label status_alt status_beenden
    e2e_start "$prog"
    e2e_wait_for "F10 Menue"
    opt=$(col_of 0 Option) || exit 1
    dat=$(col_of 0 Datei) || exit 1
    status_alt=$(col_of 24 "Alt-X") || exit 1
    status_beenden=$(col_of 24 "Beenden") || exit 1

    # row | column | attribute | what
    local cases=(
        "0|$opt|74|hot key O of Option"
        "0|$((opt + 1))|70|plain letter p of Option"
        "0|$((opt + 5))|70|last letter of Option"
        "0|$dat|74|hot key D of Datei"
        "0|$((dat + 1))|70|plain letter a of Datei"
        "0|$((opt + 6))|70|gap between two titles"
        "24|$status_alt|74|status key text Alt-X"
        "24|$((status_alt + 4))|74|last character of Alt-X"
        "24|$status_beenden|70|status key label Beenden"
    )
    check_cases "$mode" "${cases[@]}"

    # the views at the right end of the top row
    label=$(col_of 0 "ZAK V7.0") || exit 1
    check_cases "$mode" \
        "0|$clock|74|clock digits" \
        "0|$((label - 1))|4f|product label's leading blank" \
        "0|$label|4f|product label"
    echo "ok: $mode"
}

# Extra environment of the run | colour mode it selects
modes=(
    "|256 colours"
    "COLORTERM=truecolor|24-bit colours"
    "TERM=xterm|16 colours"
)
for m in "${modes[@]}"; do
    IFS='|' read -r env mode <<<"$m"
    ( E2E_EXTRA_ENV="${E2E_EXTRA_ENV:+$E2E_EXTRA_ENV }$env" check_colours "$mode" ) || exit 1
done

e2e_pass "menu bar and status line colours"
