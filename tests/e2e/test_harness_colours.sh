#!/usr/bin/env bash
# The harness reads colours back as VGA attribute bytes whatever form the program
# sends them in (16-colour, 256-colour or 24-bit SGR), so colour tests do not depend
# on the colour mode the program picked.
source "$(dirname "$0")/lib.sh"
e2e_require_tools

# SGR parameters | attribute the cell must read as
cases=(
    "30;47|70"
    "38;5;0;48;5;7|70"
    "38;2;0;0;0;48;2;170;170;170|70"
    "31;47|74"
    "38;5;1;48;5;7|74"
    "1;37;44|1f"
    "97;41|4f"
    "38;2;255;255;255;48;2;170;0;0|4f"
    "33;46|36"
    "93;40|0e"
    "7;30;47|07"
    "38;5;16;48;5;248|70"
    "38;5;231;48;5;124|4f"
    "38;5;227;48;5;124|4e"
    "38;5;19;48;5;37|31"
)

fixture=$(mktemp -d "${TMPDIR:-/tmp}/e2e-fixture.XXXXXX")
painter=$fixture/paint.sh
{
    echo '#!/usr/bin/env bash'
    echo 'printf "\e[?1049h\e[H\e[2J"'
    for i in "${!cases[@]}"; do
        IFS='|' read -r sgr _ <<<"${cases[$i]}"
        echo "printf '\\e[$((i + 1));1H\\e[0mx\\e[${sgr}mX\\e[0my'"
    done
    echo 'printf "\e[25;1Hpainted"'
    echo 'read -r'
} >"$painter"
chmod +x "$painter"

e2e_start "$painter"
trap 'e2e_cleanup; rm -rf "$fixture"' EXIT
e2e_wait_for "painted"
for i in "${!cases[@]}"; do
    IFS='|' read -r sgr attr <<<"${cases[$i]}"
    e2e_assert_attr "$i" 1 "$attr" "SGR $sgr"
    # the reset before and after must not leak into the neighbours
    read -r -a attrs <<<"$(e2e_row_attrs "$i")"
    [ "${attrs[0]}" = "def/def" ] && [ "${attrs[2]}" = "def/def" ] ||
        e2e_fail "SGR $sgr: neighbours read ${attrs[0]} and ${attrs[2]}, expected default colours"
done
e2e_pass "colours read back as attribute bytes"
