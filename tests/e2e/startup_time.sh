#!/usr/bin/env bash
# Start-up time of a program in a real terminal: starts it N times (default 10) in tmux
# at 80x25 and prints the median time from its start until the status line is visible.
# The time counts from just before the shell starts the program; it includes the screen
# polling (every 5 ms, each capture a tmux client call of a few ms).
# usage: startup_time.sh PROGRAM [N] [TEXT]   (TEXT: what "ready" shows, default "F10 Menue")
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM [N] [TEXT]}
runs=${2:-10}
ready=${3:-F10 Menue}

one_run() {
    e2e_start "$prog"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [ -s "$E2E_STARTFILE" ] && e2e_screen_has "$ready"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "\"$ready\" did not appear"
        sleep 0.005
    done
    local now
    now=$(date +%s%N)
    echo $(((now - $(cat "$E2E_STARTFILE")) / 1000))
}

times=()
for i in $(seq 1 "$runs"); do
    t=$( (one_run) ) || { echo "$t"; exit 1; }
    times+=("$t")
done
mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
n=${#sorted[@]}
if [ $((n % 2)) = 1 ]; then
    median=${sorted[n / 2]}
else
    median=$(((sorted[n / 2 - 1] + sorted[n / 2]) / 2))
fi
printf 'runs: %s  min: %s us  median: %s us  max: %s us\n' \
    "$n" "${sorted[0]}" "$median" "${sorted[n - 1]}"
