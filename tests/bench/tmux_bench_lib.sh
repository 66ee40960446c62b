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
