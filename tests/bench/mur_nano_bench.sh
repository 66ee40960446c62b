#!/usr/bin/env bash
# mur beside nano in the same tmux pane size, ROUNDS rounds (default 5), the two taking turns
# in each round (who goes first alternates), the median of each figure shown:
#   - start to first screen (ms)
#   - bytes written to the terminal for one typed character, for a page down in a 60 KB file,
#     for replacing a word on all its 1024 lines (the redraw once the replacement is confirmed)
#     and for a line down with the cursor on the window's last row (the view moves one line)
#   - resident memory with that file open (KB)
#   - open the file, go to its end, type 100 characters, save (ms)
# and the ratios mur/nano of the medians.   [ROUNDS=N] mur_nano_bench.sh MUR [NANO]
source "$(dirname "$0")/tmux_bench_lib.sh"
mur=$(readlink -f -- "${1:?usage: $0 MUR [NANO]}")
nano=${2:-$(command -v nano || true)}
rounds=${ROUNDS:-5}
bench_begin "mur/nano bench" mur-bench nano tmux strace "$nano"

# 60 KB of text in lines of 59 letters and LF.
awk 'BEGIN { for (i = 0; i < 1024; ++i) printf "%05d zeile mit etwas text fuer den vergleich der beiden editoren\n", i }' |
  head -c 61440 >"$dir/base.txt"

# start COMMAND...: a fresh 80x25 pane of its own tmux server running the command in $dir.
# The server is up, with an idle pane, before the command is put into that pane: the time
# taken is the program's, not the server's start.
start() {
  next_server
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" "sleep 600"
  t_start=$(now_ms)
  tmux -L "$sock" respawn-pane -k -c "$dir" env -i HOME="$dir" PATH="$PATH" TERM=xterm-256color LANG=C.UTF-8 "$@"
}
# the program's own arguments for a file, and how it is driven
args_mur() { echo "$mur"; }
args_nano() { echo "$nano --ignorercfiles --nohelp"; }
first_mark_mur="MUR Version 2.0"
first_mark_nano="GNU nano"
# after the start, until the file is on the screen
open_mur() { wait_for "MUR Version 2.0" && keys Enter && wait_for "00000 zeile"; }
open_nano() { wait_for "00000 zeile"; }

# mur's clock redraws once a second: the key goes in just after it turned, so that the
# bytes counted are the key's alone.
clock_text() {
  local top
  top=$(pane | head -1)
  echo "${top:61:8}"
}
settle_mur() {
  local t0 i
  t0=$(clock_text)
  for i in $(seq 400); do
    [ "$(clock_text)" != "$t0" ] && return
    sleep 0.005
  done
}
settle_nano() { :; }

first_screen() {  # ms from start to the first screen
  local t1
  start $(args_$1)
  local mark=first_mark_$1
  wait_for "${!mark}" || return
  t1=$(now_ms)
  echo $((t1 - t_start))
}

# bytes NAME KEY [BEFORE]: what one key writes to the terminal once the file is shown (and
# the command BEFORE has run)
trace_bytes() {
  cp "$dir/base.txt" "$dir/t.txt"
  rm -f "$dir/trace"
  start strace -f -qq -o "$dir/trace" -e trace=write,openat $(args_$1) t.txt
  open_$1 || return
  [ -n "${3:-}" ] && $3
  sleep 0.5
  settle_$1
  local mark
  mark=$(wc -l <"$dir/trace")
  keys "$2"
  sleep 0.6
  local ttyfd
  ttyfd=$(grep -m1 'openat(.*"/dev/tty"' "$dir/trace" | sed 's/.*= \([0-9]*\)$/\1/')
  ttyfd=${ttyfd:-1}
  sed -n "$((mark + 1)),\$p" "$dir/trace" | awk -v fd="$ttyfd" '
    / write\(/ { split($0, a, "write\\("); split(a[2], b, ","); n = $NF
                 if (b[1] == fd && n ~ /^[0-9]+$/) bytes += n }
    END { print bytes + 0 }'
}

# memory_kb NAME FIELDS...: the sum of those fields of smaps_rollup with the file open
memory_kb() {
  local name=$1
  shift
  cp "$dir/base.txt" "$dir/t.txt"
  start $(args_$name) t.txt
  open_$name || return
  sleep 0.3
  local pid
  pid=$(tmux -L "$sock" display-message -p '#{pane_pid}')
  awk -v fields=" $* " 'index(fields, " " $1 " ") { kb += $2 } END { print kb + 0 }' "/proc/$pid/smaps_rollup"
}

edit_cycle() {  # ms: open, go to the end, type 100 characters, save
  cp "$dir/base.txt" "$dir/t.txt"
  local t1
  start $(args_$1) t.txt
  open_$1 || return
  end_$1
  keys -l "$(printf 'x%.0s' $(seq 100))"
  save_$1
  local i
  for i in $(seq 4000); do
    [ "$(wc -c <"$dir/t.txt")" -ge 61540 ] && break
    sleep 0.005
  done
  t1=$(now_ms)
  echo $((t1 - t_start))
}


# The figures, each "label|measure for mur|measure for nano" (measure gets the name).
figures=(
  "start to first screen (ms)|first_screen"
  "bytes for one typed character|trace_bytes_typed"
  # The first page down from the top only moves mur's cursor to the last row: the one
  # measured is the second, which shows the next page in both.
  "bytes for a page down (60 KB file)|trace_bytes_page"
  "bytes for a replace-all redraw|trace_bytes_replace"
  # The cursor on the window's last row, one line further: the view moves one line.
  "bytes for a line down at the last row|trace_bytes_line"
  "resident memory, 60 KB file open (KB)|memory_rss"
  # The shared libraries counted in the resident size are mostly libc.
  "  of it the program's own pages (KB)|memory_own"
  "open, end, type 100, save (ms)|edit_cycle"
)
trace_bytes_typed() { trace_bytes "$1" x; }
trace_bytes_page() { trace_bytes "$1" NPage "keys NPage"; }
# 21 text rows in mur's window, 23 in nano's (no help lines)
to_last_row_mur() { for _ in $(seq 20); do keys Down; done; }
to_last_row_nano() { for _ in $(seq 22); do keys Down; done; }
trace_bytes_line() { trace_bytes "$1" Down "to_last_row_$1"; }
# Up to the last key of a replace-all: "zeile" by "ZEILE", everywhere, without asking.
replace_mur() {
  keys C-q a
  wait_for "Suchen und Ersetzen" || return
  keys -l zeile
  keys Tab
  keys -l ZEILE
  keys Tab Down Down Space Down Space  # the check boxes: no question for each; all of them
  sleep 0.3
}
replace_nano() {
  keys M-r
  wait_for "Search (to replace)" || return
  keys -l zeile
  keys Enter
  wait_for "Replace with" || return
  keys -l ZEILE
  keys Enter
  wait_for "Replace this instance" || return
}
last_replace_key_mur=Enter
last_replace_key_nano=a  # All
trace_bytes_replace() {
  local last=last_replace_key_$1
  trace_bytes "$1" "${!last}" "replace_$1"
}
memory_rss() { memory_kb "$1" Rss:; }
memory_own() { memory_kb "$1" Private_Clean: Private_Dirty:; }

declare -A got
for ((r = 1; r <= rounds; ++r)); do
  order="mur nano"
  ((r % 2 == 0)) && order="nano mur"
  for i in "${!figures[@]}"; do
    measure=${figures[$i]#*|}
    for name in $order; do got[$i,$name]+="$($measure "$name") "; done
  done
done

echo "mur beside nano ($("$nano" --version | head -1 | sed 's/^ *//')), 80x25 tmux panes, median of $rounds rounds:"
printf '%-40s %10s %10s %8s   %s\n' "" mur nano mur/nano "rounds mur / nano"
for i in "${!figures[@]}"; do
  m=$(median ${got[$i,mur]})
  n=$(median ${got[$i,nano]})
  printf '%-40s %10s %10s %8s   %s/ %s\n' "${figures[$i]%%|*}" "$m" "$n" "$(ratio "$m" "$n")" "${got[$i,mur]}" "${got[$i,nano]}"
done
