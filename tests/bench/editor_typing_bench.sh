#!/usr/bin/env bash
# The editor's work counted in instructions under callgrind, which counts only the part
# measured (a function of editor_bench), so the figures do not move with the machine's load:
# - 1000 characters typed at offset 0 of a 64520-byte text (the largest that takes them
#   within the 65520-byte limit) against a 100-byte text: since the gap stays at the cursor
#   the two must cost about the same (goal: ratio below 1.5);
# - replace-all of 10000 hits in 65000 bytes against one plain scan of the same text, and
#   against half the text with half the hits (linear: 2).
#   editor_typing_bench.sh EDITOR_BENCH
set -euo pipefail
bench=${1:?usage: $0 EDITOR_BENCH}
command -v valgrind >/dev/null || { echo "editor instruction bench: valgrind is missing, skipped"; exit 0; }

# instructions FUNCTION ARGS...: the instructions spent in FUNCTION
instructions() {
  local fn=$1 out
  shift
  out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="*$fn*" \
    "$bench" "$@" 2>&1 >/dev/null) || { echo "editor instruction bench: $* went wrong" >&2; return 1; }
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$out"
}

long=$(instructions typeAtTextStart --typing long)
short=$(instructions typeAtTextStart --typing 100)
all=$(instructions replaceAllOnce --replace-all 65000 10000)
half=$(instructions replaceAllOnce --replace-all 32500 5000)
scan=$(instructions scanOnce --scan 65000 10000)
for n in "$long" "$short" "$all" "$half" "$scan"; do
  [ -n "$n" ] || { echo "editor instruction bench: no count from callgrind"; exit 1; }
done
awk -v l="$long" -v s="$short" -v a="$all" -v h="$half" -v p="$scan" 'BEGIN {
  printf "typing 1000 characters at offset 0 (callgrind): %.0f instructions per key in 64520 bytes, %.0f in 100 bytes, ratio %.3f (goal < 1.5)\n", l / 1000, s / 1000, l / s
  printf "replace all of 10000 hits in 65000 bytes (callgrind): %.0f instructions, %.1f times one plain scan (%.0f); half the text and hits: ratio %.2f (linear: 2)\n", a, a / p, p, a / h
}'
