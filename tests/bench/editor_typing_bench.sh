#!/usr/bin/env bash
# Work per keystroke, counted in instructions: 1000 characters typed at offset 0 of a
# 64520-byte text (the largest that takes them within the 65520-byte limit) against a
# 100-byte text, each under callgrind, which counts only the
# typing itself (the function typeAtTextStart of editor_bench). Since the gap stays at the
# cursor the two must cost about the same (goal: ratio below 1.5).
#   editor_typing_bench.sh EDITOR_BENCH
set -euo pipefail
bench=${1:?usage: $0 EDITOR_BENCH}
command -v valgrind >/dev/null || { echo "typing bench: valgrind is missing, skipped"; exit 0; }

instructions() {
  local out
  out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*typeAtTextStart*' \
    "$bench" --typing "$1" 2>&1 >/dev/null) || { echo "typing bench: not every character was taken" >&2; return 1; }
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$out"
}

long=$(instructions long)
short=$(instructions 100)
[ -n "$long" ] && [ -n "$short" ] || { echo "typing bench: no instruction count from callgrind"; exit 1; }
awk -v l="$long" -v s="$short" 'BEGIN {
  printf "typing 1000 characters at offset 0 (callgrind): %.0f instructions per key in 64520 bytes, %.0f in 100 bytes, ratio %.3f (goal < 1.5)\n", l / 1000, s / 1000, l / s
}'
