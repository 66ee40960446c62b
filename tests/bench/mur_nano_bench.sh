#!/usr/bin/env bash
# mur beside nano in the same terminal size (80x25), ROUNDS rounds (default 5), the two taking
# turns in each round (who goes first alternates), the median of each figure shown:
#   - start to first screen (ms)
#   - bytes written to the terminal for one typed character, for a page down in a 60 KB file,
#     for replacing a word on all its 1024 lines (the redraw once the replacement is confirmed)
#     and for a line down with the cursor on the window's last row (the view moves one line):
#     in a plain xterm-256color terminal (pty_run, which answers no query) and, "in tmux", in a
#     tmux pane with TMUX set, counted with strace
#   - resident memory with that file open (KB)
#   - open the file, go to its end, type 100 characters, save (ms)
# and the ratios mur/nano of the medians; the figures but the bytes are taken in tmux panes.
# The last screens of the byte figures, the plain terminal's decoded and tmux's, are compared.
#   [ROUNDS=N] [PTY_RUN=path] mur_nano_bench.sh MUR [NANO]
source "$(dirname "$0")/tmux_bench_lib.sh"
mur=$(readlink -f -- "${1:?usage: $0 MUR [NANO]}")
nano=${2:-$(command -v nano || true)}
pty_run=$(readlink -f -- "${PTY_RUN:-$(dirname "$mur")/tests/bench/pty_run}")
rounds=${ROUNDS:-5}
[ -x "$pty_run" ] || { echo "mur/nano bench: no $pty_run (build tests/bench), skipped"; exit 0; }
bench_begin "mur/nano bench" mur-bench nano tmux strace "$nano"

# 60 KB of text in lines of 59 letters and LF.
awk 'BEGIN { for (i = 0; i < 1024; ++i) printf "%05d zeile mit etwas text fuer den vergleich der beiden editoren\n", i }' |
  head -c 61440 >"$dir/base.txt"

# start COMMAND...: a fresh 80x25 pane of its own tmux server running the command in $dir.
start() {
  idle_server 80 25
  t_start=$(now_ms)
  in_pane "$dir" "$@"
}
# the program's own arguments for a file, and how it is driven
args_mur() { echo "$mur"; }
args_nano() { echo "$nano --ignorercfiles --nohelp"; }
first_mark_mur="MUR Version 2.0"
first_mark_nano="GNU nano"
# after the start, until the file is on the screen
open_mur() { wait_for "MUR Version 2.0" && keys Enter && wait_for "00000 zeile"; }
open_nano() { wait_for "00000 zeile"; }

first_screen() {  # ms from start to the first screen
  local t1
  start $(args_$1)
  local mark=first_mark_$1
  wait_for "${!mark}" || return
  t1=$(now_ms)
  echo $((t1 - t_start))
}

# The byte figures, each a key pressed once the file is shown and the steps BEFORE it have
# run (pty_run's steps, in_pty and in_tmux): case_CASE NAME sets the key and those steps.
case_typed() { key=x before=(); }
# The first page down from the top only moves mur's cursor to the last row: the one measured
# is the second, which shows the next page in both.
case_page() { key='\e[6~' before=('keys:\e[6~'); }
# The cursor on the window's last row (21 text rows in mur's window, 23 in nano's without help
# lines), one line further: the view moves one line.
case_line() {
  local rows=20
  [ "$1" = nano ] && rows=22
  key='\e[B' before=("keys:$(printf '\\e[B%.0s' $(seq $rows))")
}
# Up to the last key of a replace-all: "zeile" by "ZEILE", everywhere, without asking.
case_replace() {
  if [ "$1" = mur ]; then
    # the check boxes: no question for each; all of them
    key='\r' before=('keys:\x11a' "wait:Suchen und Ersetzen" keys:zeile 'keys:\t' keys:ZEILE 'keys:\t\e[B\e[B \e[B ' sleep:300)
  else
    key=a before=('keys:\er' "wait:Search (to replace)" keys:zeile 'keys:\r' "wait:Replace with" keys:ZEILE 'keys:\r'
      "wait:Replace this instance")
  fi
}
open_steps_mur=("wait:MUR Version 2.0" 'keys:\r' "wait:00000 zeile")
open_steps_nano=("wait:00000 zeile")
# mur's clock redraws once a second: the key goes in just after it turned, so that the bytes
# counted are the key's alone.
settle_steps_mur=(output quiet:50)
settle_steps_nano=()
# key_bytes WHERE CASE NAME: the bytes of the case's key, in_pty or in_tmux; the output kept
# in $dir/CASE.WHERE.NAME
key_bytes() {
  local key before=() out=$dir/$2.$1.$3
  local -n open=open_steps_$3 settle=settle_steps_$3
  case_$2 "$3"
  steps=("${open[@]}" "${before[@]}" sleep:500 "${settle[@]}" mark "keys:$key" sleep:600 bytes screen)
  cp "$dir/base.txt" "$dir/t.txt"
  in_$1 80 25 "" $(args_$3) t.txt >"$out"
  bytes_of "$(cat "$out")"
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
  "bytes for one typed character|key_bytes pty typed"
  "  in tmux|key_bytes tmux typed"
  "bytes for a page down (60 KB file)|key_bytes pty page"
  "  in tmux|key_bytes tmux page"
  "bytes for a replace-all redraw|key_bytes pty replace"
  "  in tmux|key_bytes tmux replace"
  "bytes for a line down at the last row|key_bytes pty line"
  "  in tmux|key_bytes tmux line"
  "resident memory, 60 KB file open (KB)|memory_rss"
  # The shared libraries counted in the resident size are mostly libc.
  "  of it the program's own pages (KB)|memory_own"
  "open, end, type 100, save (ms)|edit_cycle"
)
memory_rss() { memory_kb "$1" Rss:; }
memory_own() { memory_kb "$1" Private_Clean: Private_Dirty:; }

declare -A got
take_figures mur nano

echo "mur beside nano ($("$nano" --version | head -1 | sed 's/^ *//')), 80x25, TERM=xterm-256color, median of $rounds rounds:"
figures_table 40 10 8 mur nano
# The last round's screens: what the plain terminal decoded beside what tmux shows.
for case in typed page replace line; do
  for name in mur nano; do
    printf '%s %s: %s   ' "$name" "$case" "$(screens_same "$dir/$case.pty.$name" "$dir/$case.tmux.$name")"
  done
done
echo "(screens, plain terminal against tmux)"
