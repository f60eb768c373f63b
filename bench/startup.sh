#!/usr/bin/env bash
# How long the game takes from its start until the welcome box is mapped,
# against a program that shows nothing but that box. Both run in the same
# Xvfb with no window manager, so each map reaches the root window at once,
# where xev reports it as it happens.
# Usage: bench/startup.sh [RUNS]   (10 runs of each by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset default -B build-bench -DTAMBLEWICK_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target tamblewick-quiz minimal-box >/dev/null
game=build-bench/tamblewick-quiz
minimal=build-bench/bench/minimal-box
box_title="Tamblewick Quiz 2002 - Ver1.00"

source tests/e2e/lib.sh
e2e_init
e2e_start_x

mkfifo "$E2E_TMP/events"
stdbuf -oL xev -root -event substructure -event property >"$E2E_TMP/events" 2>/dev/null &
exec 3<"$E2E_TMP/events"

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# next_event EVENT SECONDS: waits for the next xev report of EVENT and
# prints the line after its first, which names the window.
next_event() {
    local line
    while IFS= read -r -t "$2" -u 3 line; do
        if [[ $line == "$1 event"* ]]; then
            IFS= read -r -t 1 -u 3 line
            echo "$line"
            return
        fi
    done
    return 1
}

# xev prints nothing to show it is listening: touch a root property until it
# reports that.
for ((try = 1; ; try++)); do
    xprop -root -f _TAMBLEWICK_BENCH 8s -set _TAMBLEWICK_BENCH ready
    next_event PropertyNotify 0.2 >/dev/null && break
    [ "$try" -lt 50 ] || e2e_fail "xev does not listen"
done

# time_to_box PROGRAM: microseconds from starting PROGRAM until its first
# window, which must be the welcome box, is mapped.
time_to_box() {
    local start mapped window
    start=$(now_us)
    "$1" >/dev/null 2>&1 &
    E2E_PID=$!
    window=$(next_event MapNotify 10) || e2e_fail "$1 mapped no window within 10 s"
    mapped=$(now_us)
    window=${window##*window }
    window=${window%%,*}
    [ "$(e2e_title "$window")" = "$box_title" ] || e2e_fail "$1 first mapped '$(e2e_title "$window")'"
    kill "$E2E_PID"
    e2e_wait_exit 5
    echo $((mapped - start))
}

# summary NAME MICROSECONDS...: prints the median and the least, in ms, and
# sets MEDIAN to the median.
summary() {
    local name=$1
    shift
    read -r MEDIAN least < <(printf '%s\n' "$@" | sort -n | awk '
        { t[NR] = $1 }
        END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; print m, t[1] }')
    awk -v n="$name" -v m="$MEDIAN" -v l="$least" -v r=$# \
        'BEGIN { printf "%-12s median %7.1f ms   min %7.1f ms   (%d runs)\n", n, m / 1000, l / 1000, r }'
}

# One untimed run each fills the caches; then the two take turns.
time_to_box "$game" >/dev/null
time_to_box "$minimal" >/dev/null
game_times=()
minimal_times=()
for ((run = 1; run <= runs; run++)); do
    game_times+=("$(time_to_box "$game")")
    minimal_times+=("$(time_to_box "$minimal")")
done

summary game "${game_times[@]}"
game_median=$MEDIAN
summary minimal-box "${minimal_times[@]}"
awk -v g="$game_median" -v m="$MEDIAN" 'BEGIN { printf "ratio of medians %.2f (target at most 1.20)\n", g / m }'
