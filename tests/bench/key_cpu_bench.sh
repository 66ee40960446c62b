#!/usr/bin/env bash
# CPU per typed key, mur beside nano: each runs under callgrind in an 80x25 tmux pane with a
# 60 KB file, typing N characters at column 3 of a 66-character line and once BASE_KEYS
# (default 10), so that both runs change the text and quit through the editor's question
# about it; the difference of the two instruction counts over N - BASE_KEYS is one key's work
# (start-up, the question and the end cancel out). Instruction counts do not move with the
# machine's load. Two cases:
#   - KEYS characters (default 200): the line outgrows the pane, the view scrolls sideways
#     for most of them and every key redraws the window
#   - VIEW_KEYS characters (default 40): the typing stays inside the view
#   [KEYS=N] [VIEW_KEYS=N] [BASE_KEYS=N] key_cpu_bench.sh MUR [NANO]
source "$(dirname "$0")/tmux_bench_lib.sh"
mur=$(readlink -f -- "${1:?usage: $0 MUR [NANO]}")
nano=${2:-$(command -v nano || true)}
keys=${KEYS:-200}
view_keys=${VIEW_KEYS:-40}
base_keys=${BASE_KEYS:-10}
bench_begin "mur/nano key CPU bench" key-cpu-bench nano tmux valgrind "$nano"
awk 'BEGIN { for (i = 0; i < 1024; ++i) printf "%05d zeile mit etwas text fuer den vergleich der beiden editoren\n", i }' |
  head -c 61440 >"$dir/base.txt"
WAIT_TRIES=6000
WAIT_SLEEP=0.01
open_mur() { wait_for "MUR Version 2.0" && tmux -L "$sock" send-keys Enter && wait_for "00000 zeile"; }
open_nano() { wait_for "00000 zeile"; }
# mur asks about the changed text: "Nein"; nano likewise: N
quit_mur() { tmux -L "$sock" send-keys M-x; sleep 1; tmux -L "$sock" send-keys Tab Enter; }
quit_nano() { tmux -L "$sock" send-keys C-x; sleep 1; tmux -L "$sock" send-keys n; }
args_mur() { echo "$mur t.txt"; }
args_nano() { echo "$nano --ignorercfiles --nohelp t.txt"; }

# instructions NAME N: the whole run's instructions with N keys typed
instructions() {
  idle_server 80 25
  cp "$dir/base.txt" "$dir/t.txt"
  rm -f "$dir/cg.out"
  in_pane "$dir" valgrind --tool=callgrind --callgrind-out-file="$dir/cg.out" $(args_$1)
  open_$1 || return
  tmux -L "$sock" send-keys Down Down Down Right Right Right
  sleep 0.5
  local i
  for ((i = 0; i < $2; ++i)); do
    tmux -L "$sock" send-keys -l x
    ((i % 20 == 19)) && sleep 0.2
  done
  sleep 1
  quit_$1
  for i in $(seq 600); do [ -s "$dir/cg.out" ] && break; sleep 0.05; done
  sleep 0.3
  sed -n 's/^summary: *\([0-9]*\).*/\1/p;s/^totals: *\([0-9]*\).*/\1/p' "$dir/cg.out" | head -1
}
((keys > base_keys && view_keys > base_keys)) || { echo "key_cpu_bench: KEYS and VIEW_KEYS must be above BASE_KEYS" >&2; exit 1; }
declare -A base
for name in mur nano; do base[$name]=$(instructions "$name" "$base_keys"); done
# per_key NAME N: instructions of one key, N typed against BASE_KEYS typed
per_key() { echo $((($(instructions "$1" "$2") - base[$1]) / ($2 - base_keys))); }
m=$(per_key mur "$keys")
n=$(per_key nano "$keys")
mv=$(per_key mur "$view_keys")
nv=$(per_key nano "$view_keys")
echo "instructions per typed key (callgrind), 80x25 tmux pane, 60 KB file, typed at column 3 of a 66-character line:"
printf '%-44s %10s %10s %9s\n' "" mur nano mur/nano
printf '%-44s %10s %10s %9s\n' "$keys - $base_keys keys (the view scrolls sideways)" "$m" "$n" "$(ratio "$m" "$n")"
printf '%-44s %10s %10s %9s\n' "$view_keys - $base_keys keys (inside the view)" "$mv" "$nv" "$(ratio "$mv" "$nv")"
