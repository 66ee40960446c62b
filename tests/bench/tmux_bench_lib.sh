# Helpers for benchmarks that drive programs in tmux panes of their own server ($sock).
# Sourced; WAIT_TRIES (default 5000) bounds wait_for, at WAIT_SLEEP (default 2 ms) a try.
set -uo pipefail
export LC_ALL=C.UTF-8
# Every server whose socket name starts with $1: measurements run in $(...) subshells, whose
# own $sock the main shell never sees, so the exit trap ends them by name.
stop_servers() {
  local s
  for s in "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$1"*; do
    [ -S "$s" ] && tmux -S "$s" kill-server >/dev/null 2>&1
    rm -f "$s"
  done
  return 0
}
now_ms() { date +%s%3N; }
pane() { tmux -L "$sock" capture-pane -p 2>/dev/null; }
keys() { tmux -L "$sock" send-keys "$@"; }
wait_for() {
  local i
  for i in $(seq "${WAIT_TRIES:-5000}"); do pane | grep -qF -- "$1" && return 0; sleep "${WAIT_SLEEP:-0.002}"; done
  echo "bench: \"$1\" never appeared" >&2
  return 1
}
# The editors' keys to a file's end and to save it.
end_mur() { keys C-NPage; }
end_nano() { keys M-/; }
save_mur() { keys F2; }
save_nano() { keys C-o; wait_for "File Name to Write" && keys Enter; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# take_figures A B: each figure of the array $figures ("label|measure", the measure given a
# program's name) taken for the programs A and B in $rounds rounds, who goes first alternating;
# got[FIGURE,NAME] (an associative array the caller declares) the figures of the rounds.
take_figures() {
  local r i name order
  for ((r = 1; r <= rounds; ++r)); do
    order="$1 $2"
    ((r % 2 == 0)) && order="$2 $1"
    for i in "${!figures[@]}"; do
      for name in $order; do got[$i,$name]+="$(${figures[$i]#*|} "$name") "; done
    done
  done
}
# figures_table LABEL_WIDTH VALUE_WIDTH RATIO_WIDTH A B: a row a figure, the medians of A and B,
# their ratio and the rounds' figures.
figures_table() {
  local lw=$1 vw=$2 rw=$3 a=$4 b=$5 i x y
  printf "%-${lw}s %${vw}s %${vw}s %${rw}s   %s\n" "" "$a" "$b" "$a/$b" "rounds $a / $b"
  for i in "${!figures[@]}"; do
    x=$(median ${got[$i,$a]})
    y=$(median ${got[$i,$b]})
    printf "%-${lw}s %${vw}s %${vw}s %${rw}s   %s/ %s\n" "${figures[$i]%%|*}" "$x" "$y" "$(ratio "$x" "$y")" \
      "${got[$i,$a]}" "${got[$i,$b]}"
  done
}
# bench_begin TITLE PREFIX PEER TOOL...: skips the bench (status 0) when a tool is missing,
# the peer named PEER when its path is empty; makes $dir, removed at exit with every server
# named PREFIX-$$-*. stop ends the current server ($sock), next_server names a fresh one.
bench_begin() {
  local title=$1 peer=$3 tool
  bench_prefix=$2
  shift 3
  for tool in "$@"; do
    if [ -z "$tool" ] || ! command -v "$tool" >/dev/null; then
      echo "$title: ${tool:-$peer} is missing (scripts/install-deps.sh bench), skipped"
      exit 0
    fi
  done
  dir=$(mktemp -d "${TMPDIR:-/tmp}/$bench_prefix.XXXXXX")
  sock=""
  runs=0
  trap 'stop; stop_servers "$bench_prefix-$$-"; rm -rf "$dir"' EXIT
}
stop() { [ -n "$sock" ] && tmux -L "$sock" kill-server >/dev/null 2>&1; sock=""; }
next_server() {
  stop
  runs=$((runs + 1))
  sock="$bench_prefix-$$-$BASHPID-$runs"
}
# idle_server COLUMNS ROWS: a fresh server ($sock) with one idle pane of that size in $dir, up
# before a program is put into it (in_pane), so that the time taken is the program's, not the
# server's start.
idle_server() {
  next_server
  tmux -L "$sock" -f /dev/null new-session -d -x "$1" -y "$2" -c "$dir" "sleep 600"
}
# in_pane HOME [VAR=VALUE...] COMMAND...: the command put into the idle pane, in $dir, with
# only HOME, PATH, TERM=xterm-256color, LANG=C.UTF-8 and the variables given set.
in_pane() {
  local home=$1
  shift
  tmux -L "$sock" respawn-pane -k -c "$dir" env -i HOME="$home" PATH="$PATH" TERM=xterm-256color LANG=C.UTF-8 "$@"
}

# Two terminals that follow one script, the array $steps (the steps of pty_run.cpp: wait:TEXT,
# keys:BYTES, sleep:MS, quiet:MS, output, mark, bytes, screen), both printing what pty_run
# prints (a screen only as its rows in tmux):
#   in_pty COLUMNS ROWS EXTRA_ENV COMMAND...   a plain xterm-256color (pty_run, $pty_run)
#   in_tmux COLUMNS ROWS EXTRA_ENV COMMAND...  a tmux pane with TMUX set, bytes counted by strace
# Both run the command in $dir with HOME=$dir/home, TERM=xterm-256color, LANG=C.UTF-8.
in_pty() {
  local cols=$1 rows=$2 extra=$3
  shift 3
  mkdir -p "$dir/home"
  (cd "$dir" && "$pty_run" "${cols}x$rows" "${steps[@]}" -- env -i HOME="$dir/home" PATH="$PATH" TERM=xterm-256color LANG=C.UTF-8 $extra "$@")
}
in_tmux() {
  local cols=$1 rows=$2 extra=$3 step mark=1
  shift 3
  idle_server "$cols" "$rows"
  rm -f "$dir/home/.trace"
  mkdir -p "$dir/home"
  in_pane "$dir/home" TMUX="/tmp/tmux-bench/$sock,1,0" $extra \
    strace -f -qq -o "$dir/home/.trace" -e trace=write,openat "$@"
  for step in "${steps[@]}"; do
    case $step in
      wait:*) wait_for "${step#wait:}" || return ;;
      keys:*) keys -H $(printf '%b' "${step#keys:}" | od -An -tx1) ;;
      sleep:*) sleep "$(ms_to_s "${step#sleep:}")" ;;
      quiet:*) trace_quiet "${step#quiet:}" ;;
      output) trace_output ;;
      mark) mark=$(($(trace_lines) + 1)) ;;
      bytes) tty_bytes "$mark" ;;
      screen) pane | awk -v rows="$rows" '{ print "|" $0 "|" } END { for (; NR < rows; ++NR) print "||" }' ;;
      *) echo "bench: unknown step $step" >&2; return 1 ;;
    esac
  done
}
ms_to_s() { awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'; }
trace_lines() { cat "$dir/home/.trace" 2>/dev/null | wc -l; }
# until the trace has not grown for MS ms (at most 10 s), or until it grows
trace_quiet() {
  local n last=-1 still=0 step=10
  for _ in $(seq 1000); do
    n=$(trace_lines)
    if [ "$n" = "$last" ]; then still=$((still + step)); else still=0; fi
    last=$n
    [ "$still" -ge "$1" ] && return 0
    sleep "$(ms_to_s $step)"
  done
  echo "bench: never quiet for $1 ms" >&2
}
trace_output() {
  local had
  had=$(trace_lines)
  for _ in $(seq 2000); do [ "$(trace_lines)" != "$had" ] && return 0; sleep 0.005; done
  echo "bench: no output" >&2
}
# bytes written to the terminal (its /dev/tty or standard output) from trace line FROM on
tty_bytes() {
  local ttyfd
  ttyfd=$(grep -a -m1 'openat(.*"/dev/tty"' "$dir/home/.trace" | sed 's/.*= \([0-9]*\)$/\1/')
  sed -n "$1,\$p" "$dir/home/.trace" | awk -v fd="${ttyfd:-1}" '
    { sub(/^[0-9]+ +/, "") }
    /^write\(/ { split($0, a, "write\\("); split(a[2], b, ","); n = $NF
                 if ((b[1] == fd || b[1] == 1) && n ~ /^[0-9]+$/) bytes += n }
    END { print bytes + 0 }'
}
# Of an output of in_pty or in_tmux: the bytes figure; the rows of screen N (default 1) with
# numbers masked (clocks, free memory) and trailing blanks cut, to compare two terminals' screens.
bytes_of() { grep -m1 -E '^[0-9]+$' <<<"$1"; }
rows_of() {
  awk -v want="${2:-1}" '/^\|/ { if (!inside) ++n; inside = 1; if (n == want) print; next } { inside = 0 }' <<<"$1" |
    sed -E -e 's/ *[0-9]+/#/g' -e 's/ *\|$/|/'
}
# screens_same FILE1 FILE2 [N1 N2]: "same" when screen N1 of the output in FILE1 shows what
# screen N2 of FILE2 shows, else DIFFER with the first rows that differ
screens_same() {
  local a b
  a=$(rows_of "$(cat "$1")" "${3:-1}")
  b=$(rows_of "$(cat "$2")" "${4:-1}")
  if [ "$a" = "$b" ]; then echo same; else echo "DIFFER ($(diff <(echo "$a") <(echo "$b") | grep '^[<>]' | head -2 | tr '\n' ' '))"; fi
}
