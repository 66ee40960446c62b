#!/usr/bin/env bash
# mur beside nano on a 100 MB UTF-8 log in 80x25 tmux panes, ROUNDS rounds (default 3), the two
# taking turns (who goes first alternates), the median of each figure shown:
#   - open the log, go to its end, type 10 characters, save, quit (ms)
#   - resident memory with the log open and its end shown (KB), also against the file's size
# and the ratios mur/nano of the medians.   [ROUNDS=N] mur_large_file_bench.sh MUR [NANO]
source "$(dirname "$0")/tmux_bench_lib.sh"
mur=$(readlink -f -- "${1:?usage: $0 MUR [NANO]}")
nano=${2:-$(command -v nano || true)}
rounds=${ROUNDS:-3}
bench_begin "mur/nano large-file bench" mur-large nano tmux "$nano"

# 100 MB of log lines with umlauts and the euro sign.
awk 'BEGIN { for (i = 0; ; ++i) { printf "2027-01-01 10:%02d:%02d Eintrag %07d: Gr\303\274\303\237e, Preis 5 \342\202\254, alles in Ordnung\n", (i / 60) % 60, i % 60, i; n += 78; if (n >= 100 * 1024 * 1024) break } }' >"$dir/base.log"
size=$(stat -c %s "$dir/base.log")

# opening 100 MB may take a minute in a slow editor
WAIT_TRIES=30000
start() {
  idle_server 80 25
  tmux -L "$sock" set-option -g remain-on-exit on >/dev/null
  cp "$dir/base.log" "$dir/t.log"
  t_start=$(now_ms)
  in_pane "$dir" "$@"
}
args_mur() { echo "$mur t.log"; }
# without a line end of its own after the typed text, as mur adds none
args_nano() { echo "$nano --ignorercfiles --nohelp --nonewlines t.log"; }
open_mur() { wait_for "MUR Version 2.0" && keys Enter && wait_for "Eintrag 0000000"; }
open_nano() { wait_for "Eintrag 0000000"; }
quit_mur() { keys M-x; }
quit_nano() { keys C-x; }

# open, end, type 10, shown: the pane's process id after that
to_typed_end() {
  start $(args_$1)
  open_$1 || return 1
  end_$1
  keys -l "zehnzeiche"
  wait_for "zehnzeiche"
}

edit_cycle() {  # ms: open, go to the end, type 10 characters, save, quit
  to_typed_end "$1" || return
  save_$1
  local i
  for i in $(seq 20000); do
    [ "$(stat -c %s "$dir/t.log")" -eq $((size + 10)) ] && break
    sleep 0.002
  done
  quit_$1
  for i in $(seq 20000); do
    [ "$(tmux -L "$sock" display-message -p '#{pane_dead}')" = 1 ] && break
    sleep 0.002
  done
  echo $(($(now_ms) - t_start))
}

memory_kb() {  # resident KB with the log open, its end shown and typed at
  to_typed_end "$1" || return
  sleep 0.3
  local pid
  pid=$(tmux -L "$sock" display-message -p '#{pane_pid}')
  awk '$1 == "Rss:" { print $2 }' "/proc/$pid/smaps_rollup"
}


declare -A got
for ((r = 1; r <= rounds; ++r)); do
  order="mur nano"
  ((r % 2 == 0)) && order="nano mur"
  for name in $order; do
    got[time,$name]+="$(edit_cycle "$name") "
    got[mem,$name]+="$(memory_kb "$name") "
  done
done

echo "mur beside nano ($("$nano" --version | head -1 | sed 's/^ *//')) on a $((size / 1024 / 1024)) MB UTF-8 log, median of $rounds rounds:"
printf '%-46s %10s %10s %8s   %s\n' "" mur nano mur/nano "rounds mur / nano"
for f in time mem; do
  label="open, end, type 10, save, quit (ms)"
  [ "$f" = mem ] && label="resident memory, log open (KB)"
  m=$(median ${got[$f,mur]})
  n=$(median ${got[$f,nano]})
  printf '%-46s %10s %10s %8s   %s/ %s\n' "$label" "$m" "$n" "$(ratio "$m" "$n")" "${got[$f,mur]}" "${got[$f,nano]}"
done
m=$(median ${got[mem,mur]})
echo "mur's resident memory against the file's size: $(ratio "$m" $((size / 1024))) (goal <= 1.3); goal in time: mur/nano <= 0.5"
