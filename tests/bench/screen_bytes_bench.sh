#!/usr/bin/env bash
# Bytes written to the terminal beside mc, in tmux panes of 80x25 and 200x60, ROUNDS rounds
# (default 3), the medians and the ratios zak/mc in one run:
#   - zak's first screen (the desktop with its start-up box) and mc's first screen (its panels)
#   - zak closing a drop-down menu (Esc on the Option menu)
# Counted with strace on the programs' writes to the terminal, TERM=xterm-256color; "in tmux"
# with TMUX set, where characters other than ASCII are not repeated by REP.
#   [ROUNDS=N] screen_bytes_bench.sh ZAK [MC]
source "$(dirname "$0")/tmux_bench_lib.sh"
zak=$(readlink -f -- "${1:?usage: $0 ZAK [MC]}")
mc=${2:-$(command -v mc || true)}
rounds=${ROUNDS:-3}
bench_begin "zak/mc screen bytes bench" screen-bytes-bench mc tmux strace "$mc"
WAIT_TRIES=3000
WAIT_SLEEP=0.005
# start COLUMNS ROWS EXTRA_ENV PROGRAM...: traced, in a fresh pane of that size
start() {
  local cols=$1 rows=$2 extra=$3
  shift 3
  next_server
  rm -f "$dir/trace"
  mkdir -p "$dir/home"
  tmux -L "$sock" -f /dev/null new-session -d -x "$cols" -y "$rows" -c "$dir" "sleep 600"
  tmux -L "$sock" respawn-pane -k -c "$dir" env -i HOME="$dir/home" PATH="$PATH" TERM=xterm-256color LANG=C.UTF-8 \
    ZAK_PRINTER="$dir/printer.out" $extra strace -qq -o "$dir/trace" -e trace=write,openat "$@"
}
# bytes written to the terminal (its /dev/tty or standard output) from trace line FROM on
tty_bytes() {
  local ttyfd
  ttyfd=$(grep -m1 'openat(.*"/dev/tty"' "$dir/trace" | sed 's/.*= \([0-9]*\)$/\1/')
  ttyfd=${ttyfd:-1}
  sed -n "$1,\$p" "$dir/trace" | awk -v fd="$ttyfd" '
    /^write\(/ { split($0, a, "write\\("); split(a[2], b, ","); n = $NF
                 if ((b[1] == fd || b[1] == 1) && n ~ /^[0-9]+$/) bytes += n }
    END { print bytes + 0 }'
}
lines() { wc -l <"$dir/trace"; }

zak_first() {  # COLUMNS ROWS EXTRA
  start "$1" "$2" "$3" "$zak"
  wait_for "Copyright (C) 1993" || return
  sleep 0.4
  tty_bytes 1
}
mc_first() {
  start "$1" "$2" "" "$mc" -u
  wait_for "Left" || return
  sleep 0.8
  tty_bytes 1
}
zak_menu_close() {
  start "$1" "$2" "$3" "$zak"
  wait_for "Copyright (C) 1993" || return
  keys Enter
  sleep 0.3
  keys M-o
  wait_for "Dos Shell" || return
  sleep 0.3
  local mark
  mark=$(($(lines) + 1))
  keys Escape
  sleep 0.4
  tty_bytes "$mark"
}


declare -A got
for ((r = 1; r <= rounds; ++r)); do
  for size in "80 25" "200 60"; do
    set -- $size
    got[mc,$1]+="$(mc_first "$1" "$2") "
    got[zak,$1]+="$(zak_first "$1" "$2" "") "
    got[zaktmux,$1]+="$(zak_first "$1" "$2" "TMUX=bench,0,0") "
    got[menu,$1]+="$(zak_menu_close "$1" "$2" "") "
    got[menutmux,$1]+="$(zak_menu_close "$1" "$2" "TMUX=bench,0,0") "
  done
done
echo "bytes to the terminal beside mc ($("$mc" --version | head -1)), TERM=xterm-256color, median of $rounds rounds:"
printf '%-44s %8s %8s %7s   %s\n' "" zak mc zak/mc "rounds zak / mc"
for size in 80 200; do
  label="${size}x25"
  [ "$size" = 200 ] && label="200x60"
  m=$(median ${got[mc,$size]})
  for kind in zak zaktmux; do
    z=$(median ${got[$kind,$size]})
    name="first screen $label"
    [ "$kind" = zaktmux ] && name="$name, in tmux (TMUX set)"
    printf '%-44s %8s %8s %7s   %s/ %s\n' "$name" "$z" "$m" "$(ratio "$z" "$m")" "${got[$kind,$size]}" "${got[mc,$size]}"
  done
  for kind in menu menutmux; do
    z=$(median ${got[$kind,$size]})
    name="drop-down menu closed $label"
    [ "$kind" = menutmux ] && name="$name, in tmux"
    printf '%-44s %8s %8s %7s   %s\n' "$name" "$z" "" "" "${got[$kind,$size]}"
  done
done
