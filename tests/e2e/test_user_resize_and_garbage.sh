#!/usr/bin/env bash
# Resizing the terminal while an entry dialog is open, down to a single cell and up again,
# and a stream of garbage bytes and broken escape sequences, neither end the program nor
# lose what was typed; the menus answer afterwards and nothing is printed or written.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

e2e_start_on_desktop "$prog"
pid=$(e2e_program_pid) || e2e_fail "no program process found"

e2e_keys S-F1
e2e_wait_for "Disketten Etikett 3.5"
e2e_type "Rand"
e2e_wait_for "Rand"

for size in 40x12 1x1 2x1 132x50 80x25; do
    e2e_tmux resize-window -x "${size%x*}" -y "${size#*x}"
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || e2e_fail "resizing to $size ended the program"
done
e2e_wait_for "Disketten Etikett 3.5"
e2e_screen_has "Rand" || e2e_fail "the typed number is gone after resizing"
[ "$(e2e_row 24 | cut -c1-24)" = " Alt-X Beenden  F1 Hilfe" ] ||
    e2e_fail "status line not on the bottom row after resizing back"
[[ $(e2e_row 0) == *"Etikett-A"* ]] || e2e_fail "menu bar not on the top row after resizing back"

# the dialog still takes keys: the number field is extended, not replaced
e2e_type "X"
e2e_wait_for "RandX"

# Esc closes the dialog, Esc answers the readiness question with no
e2e_keys Escape
e2e_wait_for "Ist der Drucker bereit ein Etikett zu drucken ?"
e2e_keys Escape
e2e_wait_gone "Ist der Drucker bereit"

# Garbage on the bare desktop: random bytes without ESC (so no Alt or function key can
# arise), then broken and oversized escape sequences, each ended by a lone Esc.
RANDOM=4711
hex=()
for _ in $(seq 3000); do
    b=$((RANDOM % 256))
    [ "$b" = 27 ] && b=32
    hex+=("$(printf '%02x' "$b")")
done
for ((i = 0; i < ${#hex[@]}; i += 200)); do
    e2e_tmux send-keys -H "${hex[@]:i:200}"
done
broken=(
    $'\e[' $'\e[99999999999999999999999~' $'\e[<0;9999;9999M' $'\e[<0;0;0M' $'\e[<64;10;10M'
    $'\e[<-5;3;3M' $'\e[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26A'
    $'\e[M   ' $'\e[M\xff\xff\xff' $'\eO' $'\e]0;title\a' $'\eP' $'\xc3' $'\xed\xa0\x80' $'\xf4\x90\x80\x80'
)
for s in "${broken[@]}"; do
    e2e_type "$s"
    e2e_keys Escape
done
sleep 1
kill -0 "$pid" 2>/dev/null || e2e_fail "garbage input ended the program"
e2e_screen_has_exit && e2e_fail "garbage input ended the program"

# Anything the garbage opened is closed with Esc and F9; then the menus still answer.
for _ in 1 2 3 4 5 6; do e2e_keys Escape; sleep 0.2; e2e_keys F9; sleep 0.2; done
e2e_keys Escape
e2e_keys M-d
e2e_wait_for "Etiketten Speichern"
e2e_keys Escape

[ ! -s "$E2E_PRINTER" ] || e2e_fail "something was printed: $(wc -c <"$E2E_PRINTER") bytes"
[ -z "$(find "$E2E_DIR" -maxdepth 1 -type f ! -name '.e2e-*' -print -quit)" ] ||
    e2e_fail "garbage input wrote files: $(find "$E2E_DIR" -maxdepth 1 -type f ! -name '.e2e-*')"

e2e_keys M-x
code=$(e2e_wait_exit) || exit 1
[ "$code" = 0 ] || e2e_fail "Alt-X after garbage input: exit code $code"
e2e_assert_terminal_restored
e2e_pass "resizing and garbage input leave the program working"
