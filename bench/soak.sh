#!/usr/bin/env bash
# Plays the installed game to its end screen, so that all eighteen screens
# are open and the twelve question screens' clocks tick, then leaves it idle
# for SECONDS and reports its resident memory and CPU time over that span.
# Targets: no memory growth beyond noise, under 1% of one core on average.
# Usage: bench/soak.sh [SECONDS]   (600 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
sample_every=30

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset default >/dev/null
cmake --build --preset default --target tamblewick-quiz copyprobe >/dev/null
cmake --install build --prefix build/install >/dev/null
# The copy probe reads the boxes and screens while playing; idle, it does nothing.
export E2E_PROBE_PLUGIN_DIR=$PWD/build/tests/e2e/plugins

source tests/e2e/lib.sh
source tests/e2e/quiz.sh
e2e_init

quiz_start build/install/bin/tamblewick-quiz Soak
for ((question = 1; question <= 12; question++)); do
    quiz_wait_question "$question"
    quiz_answer_right "$question"
done
e2e_wait_screen "$QUIZ_FRAME" Form11 5
e2e_key "$QUIZ_FRAME" space
for prize in 1 2 3; do
    e2e_wait_screen "$QUIZ_FRAME" "Form$((11 + prize))" 5
    quiz_double_click_prize
done
e2e_wait_screen "$QUIZ_FRAME" Form15 5
# Move the pointer off the screens so that nothing hovers during the soak.
xdotool mousemove 1023 767
e2e_log "end screen in front, soaking for $seconds s"

ticks_per_second=$(getconf CLK_TCK)

rss_kb() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$E2E_PID/status"
}

# User plus system time, in clock ticks; the fields after the command name,
# which may hold blanks, are counted from its closing parenthesis.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$E2E_PID/stat")
    stat=${stat##*) }
    awk '{ print $12 + $13 }' <<<"$stat"
}

sample() {
    e2e_alive "$E2E_PID" || e2e_fail "the program ended during the soak"
    SAMPLE_MS=$(e2e_now_ms)
    SAMPLE_RSS=$(rss_kb)
    SAMPLE_TICKS=$(cpu_ticks)
}

sample
start_ms=$SAMPLE_MS start_rss=$SAMPLE_RSS start_ticks=$SAMPLE_TICKS
least_rss=$start_rss most_rss=$start_rss
printf '%8s %10s %10s\n' "time s" "RSS kB" "CPU s"
report_sample() {
    awk -v t=$((SAMPLE_MS - start_ms)) -v r="$SAMPLE_RSS" -v c=$((SAMPLE_TICKS - start_ticks)) -v hz="$ticks_per_second" \
        'BEGIN { printf "%8.0f %10d %10.2f\n", t / 1000, r, c / hz }'
}
report_sample
end_ms=$((start_ms + seconds * 1000))
while [ "$SAMPLE_MS" -lt "$end_ms" ]; do
    wait_ms=$((end_ms - $(e2e_now_ms)))
    [ "$wait_ms" -le $((sample_every * 1000)) ] || wait_ms=$((sample_every * 1000))
    [ "$wait_ms" -le 0 ] || sleep "$(awk -v ms="$wait_ms" 'BEGIN { print ms / 1000 }')"
    sample
    [ "$SAMPLE_RSS" -ge "$least_rss" ] || least_rss=$SAMPLE_RSS
    [ "$SAMPLE_RSS" -le "$most_rss" ] || most_rss=$SAMPLE_RSS
    report_sample
done

awk -v s="$start_rss" -v e="$SAMPLE_RSS" -v lo="$least_rss" -v hi="$most_rss" \
    'BEGIN { printf "RSS start %d kB, end %d kB, growth %+d kB (%+.2f%%), range %d to %d kB\n", s, e, e - s, (e - s) * 100 / s, lo, hi }'
awk -v c=$((SAMPLE_TICKS - start_ticks)) -v hz="$ticks_per_second" -v ms=$((SAMPLE_MS - start_ms)) \
    'BEGIN { printf "CPU %.2f s in %.0f s: %.3f%% of one core on average (target under 1%%)\n", c / hz, ms / 1000, c / hz * 100000 / ms }'

# The game still answers after the soak: EXIT ends it.
e2e_key "$QUIZ_FRAME" space
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS after the soak"
e2e_log "EXIT pressed after the soak, exit status 0"
