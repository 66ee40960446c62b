#!/usr/bin/env bash
# What an idle zak costs: wake-ups, file opens and bytes written to the terminal per second,
# counted by strace while zak sits on its desktop in a tmux pane doing nothing.
#   idle_bench.sh ZAK [BASELINE_ZAK]    (IDLE_SECONDS, default 20, sets the window)
# With a second program, both are measured in the same run and the ratios printed.
set -euo pipefail
seconds=${IDLE_SECONDS:-20}

for tool in tmux strace; do
  command -v "$tool" >/dev/null || { echo "idle bench: $tool is missing, skipped"; exit 0; }
done

# measure ZAK: prints "wakeups opens bytes" per second
measure() {
  local prog dir sock
  prog=$(readlink -f -- "$1")
  dir=$(mktemp -d "${TMPDIR:-/tmp}/idle-bench.XXXXXX")
  sock="idle-bench-$$-$RANDOM"
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
    env -i HOME="$dir" PATH="$PATH" TERM=xterm-256color LANG=C.UTF-8 ZAK_PRINTER="$dir/lpt" \
    strace -f -qq -o "$dir/trace" -e trace=poll,ppoll,select,pselect6,epoll_wait,nanosleep,clock_nanosleep,open,openat,write "$prog"
  # the start-up box away, then a second to settle
  local i
  for i in $(seq 100); do
    tmux -L "$sock" capture-pane -p | grep -q "Copyright (C) 1993" && break
    sleep 0.1
  done
  tmux -L "$sock" send-keys Enter
  sleep 1
  local start end
  start=$(wc -l <"$dir/trace")
  sleep "$seconds"
  end=$(wc -l <"$dir/trace")
  tmux -L "$sock" kill-server >/dev/null 2>&1 || true
  sleep 0.2
  # the terminal is the descriptor zak opened /dev/tty on
  sed -n "$((start + 1)),${end}p" "$dir/trace" | awk -v secs="$seconds" -v ttyfd="$(
    grep -m1 'openat(.*"/dev/tty"' "$dir/trace" | sed 's/.*= \([0-9]*\)$/\1/')" '
    / (poll|ppoll|select|pselect6|epoll_wait|nanosleep|clock_nanosleep)\(/ { wake++ }
    / (open|openat)\(/ && !/resumed/ { opens++ }
    / write\(/ {
      split($0, a, "write\\("); split(a[2], b, ","); fd = b[1]
      n = $NF; if (fd == ttyfd && n ~ /^[0-9]+$/) bytes += n
    }
    END { printf "%.2f %.2f %.2f\n", wake / secs, opens / secs, bytes / secs }'
  rm -rf "$dir"
}

report() {
  printf '%-10s %8.2f wake-ups/s %8.2f opens/s %8.2f bytes/s to the terminal\n' "$1" $2 $3 $4
}

echo "idle zak on its desktop, ${seconds} s:"
read -r w o b <<<"$(measure "$1")"
report "this" "$w" "$o" "$b"
if [ -n "${2:-}" ]; then
  read -r bw bo bb <<<"$(measure "$2")"
  report "baseline" "$bw" "$bo" "$bb"
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "n/a" }'; }
  echo "ratio this/baseline: wake-ups $(ratio "$w" "$bw"), opens $(ratio "$o" "$bo"), bytes $(ratio "$b" "$bb")"
fi
