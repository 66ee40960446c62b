#!/usr/bin/env bash
# Bytes written to the terminal beside mc, at 80x25 and 200x60, ROUNDS rounds (default 3), the
# medians and the ratios zak/mc in one run:
#   - zak's first screen (the desktop with its start-up box) and mc's first screen (its panels)
#   - zak closing a drop-down menu (Esc on the Option menu)
# Each in a plain xterm-256color terminal (pty_run: a pseudo terminal that answers no query and
# decodes what it is sent) and, "in tmux", in a tmux pane with TMUX set (counted with strace),
# where characters other than ASCII are not repeated by REP. The decoded screens are checked:
# the plain terminal's against tmux's, and the screen after the menu closed against the one
# before it opened.
#   [ROUNDS=N] [PTY_RUN=path] screen_bytes_bench.sh ZAK [MC]
source "$(dirname "$0")/tmux_bench_lib.sh"
zak=$(readlink -f -- "${1:?usage: $0 ZAK [MC]}")
mc=${2:-$(command -v mc || true)}
pty_run=$(readlink -f -- "${PTY_RUN:-$(dirname "$zak")/tests/bench/pty_run}")
rounds=${ROUNDS:-3}
[ -x "$pty_run" ] || { echo "zak/mc screen bytes bench: no $pty_run (build tests/bench), skipped"; exit 0; }
bench_begin "zak/mc screen bytes bench" screen-bytes-bench mc tmux strace "$mc"
WAIT_TRIES=3000
WAIT_SLEEP=0.005

# The cases, as pty_run's steps; each prints its bytes and its screens.
first_zak=("wait:Copyright (C) 1993" quiet:400 bytes screen)
first_mc=(wait:Left quiet:800 bytes screen)
# The start box closed, the screen before the Option menu opens and after Esc closed it. The
# clock turns once a second: Esc goes in just after it did, so that the bytes are the menu's.
menu_zak=("wait:Copyright (C) 1993" 'keys:\r' quiet:300 screen 'keys:\eo' "wait:Dos Shell" quiet:300 output quiet:50 mark
  'keys:\e' quiet:400 bytes screen)
command_zak() { echo "$zak"; }
command_mc() { echo "$mc -u"; }
# measure CASE WHERE COLUMNS ROWS: the case's figure; its output kept in $dir/out/CASE.WHERE.COLUMNS
measure() {
  local -n case_steps=$1
  steps=("${case_steps[@]}")
  in_$2 "$3" "$4" "ZAK_PRINTER=$dir/printer.out" $(command_${1#*_}) >"$dir/out/$1.$2.$3"
  bytes_of "$(cat "$dir/out/$1.$2.$3")"
}

mkdir "$dir/out"
declare -A got
for ((r = 1; r <= rounds; ++r)); do
  for size in "80 25" "200 60"; do
    set -- $size
    for where in pty tmux; do
      for case in first_mc first_zak menu_zak; do got[$case,$where,$1]+="$(measure "$case" "$where" "$1" "$2") "; done
    done
  done
done
echo "bytes to the terminal beside mc ($("$mc" --version | head -1)), TERM=xterm-256color, median of $rounds rounds:"
printf '%-44s %8s %8s %7s   %s\n' "" zak mc zak/mc "rounds zak / mc"
for size in 80 200; do
  label="${size}x25"
  [ "$size" = 200 ] && label="200x60"
  for case in first_zak menu_zak; do
    name="first screen $label"
    [ "$case" = menu_zak ] && name="drop-down menu closed $label"
    for where in pty tmux; do
      z=$(median ${got[$case,$where,$size]})
      m=$(median ${got[first_mc,$where,$size]})
      peer=${got[first_mc,$where,$size]}
      [ "$case" = menu_zak ] && m="" peer=""
      printf '%-44s %8s %8s %7s   %s%s\n' "$name" "$z" "$m" "$([ -n "$m" ] && ratio "$z" "$m")" "${got[$case,$where,$size]}" "${peer:+/ $peer}"
      name="  in tmux"
    done
  done
done
# The last round's screens: what the plain terminal decoded beside what tmux shows.
for size in 80 200; do
  printf 'screens at %s columns: zak first %s as in tmux, mc first %s as in tmux; the text after the menu closed %s as before it opened\n' \
    "$size" "$(screens_same "$dir/out/first_zak.pty.$size" "$dir/out/first_zak.tmux.$size")" \
    "$(screens_same "$dir/out/first_mc.pty.$size" "$dir/out/first_mc.tmux.$size")" \
    "$(screens_same "$dir/out/menu_zak.pty.$size" "$dir/out/menu_zak.pty.$size" 1 2)"
done
