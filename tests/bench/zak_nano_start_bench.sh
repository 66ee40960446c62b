#!/usr/bin/env bash
# zak's start beside nano's in the same 80x25 tmux pane, ROUNDS rounds (default 9), the two
# taking turns (who goes first alternates): the median time from start to the first screen
# and the shared libraries loaded at start, with the ratios zak/nano of the medians.
#   [ROUNDS=N] zak_nano_start_bench.sh ZAK [NANO]
source "$(dirname "$0")/tmux_bench_lib.sh"
zak=$(readlink -f -- "${1:?usage: $0 ZAK [NANO]}")
nano=${2:-$(command -v nano || true)}
rounds=${ROUNDS:-9}
bench_begin "zak/nano start bench" zak-start-bench nano tmux "$nano"

start() {
  idle_server 80 25
  t_start=$(now_ms)
  in_pane "$dir" ZAK_PRINTER="$dir/printer.out" "$@"
}
args_zak() { echo "$zak"; }
args_nano() { echo "$nano --ignorercfiles --nohelp"; }
# the last thing each first screen draws: zak's start-up box, nano's title bar
mark_zak="Copyright (C) 1993"
mark_nano="GNU nano"

first_screen() {
  start $(args_$1)
  local mark=mark_$1
  wait_for "${!mark}" || return
  echo $(($(now_ms) - t_start))
}
libraries() {
  start $(args_$1)
  local mark=mark_$1
  wait_for "${!mark}" || return
  local pid
  pid=$(tmux -L "$sock" display-message -p '#{pane_pid}')
  awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | grep -v '/ld-linux' | sort -u | grep -c .
}

figures=("start to first screen (ms)|first_screen" "shared libraries loaded at start|libraries")
declare -A got
take_figures zak nano
echo "zak beside nano ($("$nano" --version | head -1 | sed 's/^ *//')), 80x25 tmux panes, median of $rounds rounds:"
figures_table 36 8 9 zak nano
