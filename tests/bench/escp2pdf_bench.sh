#!/usr/bin/env bash
# escp2pdf against a baseline build of it, in one run: 1000 passes of ESC L graphics, 10 MB of
# text and every kind and style of zak's jobs; time (median of ESCP_BENCH_RUNS runs, default
# 3), PDF bytes and peak resident size, and the ratios. Not a test (make bench).
#   escp2pdf_bench.sh ESCP2PDF ESCP_BENCH_JOBS [BASELINE_ESCP2PDF]
# A baseline: a build of escp2pdf from an older commit, e.g.
#   git worktree add /tmp/base COMMIT && cmake -S /tmp/base -B /tmp/base/build &&
#   cmake --build /tmp/base/build --target escp2pdf   (then BASELINE_ESCP2PDF=/tmp/base/build/escp2pdf)
set -u
new=${1:?usage: $0 ESCP2PDF ESCP_BENCH_JOBS [BASELINE_ESCP2PDF]}
jobs_tool=${2:?usage: $0 ESCP2PDF ESCP_BENCH_JOBS [BASELINE_ESCP2PDF]}
base=${3:-}
runs=${ESCP_BENCH_RUNS:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$jobs_tool" "$dir" >/dev/null || { echo "escp2pdf_bench: the jobs could not be made"; exit 1; }
timer=()
[ -x /usr/bin/time ] && timer=(/usr/bin/time -f %M -o "$dir/rss")

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# run BIN OUT FILE...: each file into OUT; prints "ms bytes peakKB" of the whole set.
run_set() {
    local bin=$1 out=$2
    shift 2
    local start bytes=0 peak=0 rss f
    start=$(now_ms)
    for f in "$@"; do
        "${timer[@]}" "$bin" -o "$out" "$f" 2>/dev/null || { echo "fail"; return; }
        bytes=$((bytes + $(stat -c %s "$out")))
        if [ ${#timer[@]} -gt 0 ]; then
            rss=$(tail -1 "$dir/rss")
            [ "$rss" -gt "$peak" ] && peak=$rss
        fi
    done
    echo "$(($(now_ms) - start)) $bytes $peak"
}

# measure BIN FILE...: the median time of the runs, the bytes and the peak.
measure() {
    local bin=$1
    shift
    local i line times="" bytes peak
    for ((i = 0; i < runs; i++)); do
        line=$(run_set "$bin" "$dir/out.pdf" "$@")
        [ "$line" = fail ] && { echo fail; return; }
        read -r ms bytes peak <<<"$line"
        times+="$ms"$'\n'
    done
    echo "$(printf '%s' "$times" | median) $bytes $peak"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else printf "-" }'; }

report() {
    local name=$1
    shift
    local n b
    n=$(measure "$new" "$@")
    read -r nms nbytes npeak <<<"$n"
    printf 'escp2pdf %-34s %8s ms %11s bytes %7s KB peak' "$name" "$nms" "$nbytes" "$npeak"
    if [ -z "$base" ]; then
        echo " | no baseline (BASELINE_ESCP2PDF)"
        return
    fi
    b=$(measure "$base" "$@")
    if [ "$b" = fail ]; then
        echo " | the baseline failed"
        return
    fi
    read -r bms bbytes bpeak <<<"$b"
    printf ' | baseline %8s ms %11s bytes %7s KB peak | %s x faster, %s x smaller, %s x less memory\n' \
        "$bms" "$bbytes" "$bpeak" "$(ratio "$bms" "$nms")" "$(ratio "$bbytes" "$nbytes")" "$(ratio "$bpeak" "$npeak")"
}

zak=("$dir"/zak-*.prn)
report "graphics (1000 passes of ESC L)" "$dir/graphics.prn"
report "text (10 MB, $(($(stat -c %s "$dir/text.prn") / 1024)) KB)" "$dir/text.prn"
report "zak's jobs (${#zak[@]}, each its own run)" "${zak[@]}"
