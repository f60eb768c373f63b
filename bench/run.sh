#!/usr/bin/env bash
# Measures the game against minimal Qt Widgets programs built alongside it,
# all in one Xvfb, and prints one table:
#   start-up      from process start until the welcome box is mapped, against
#                 a program that shows only that box (no window manager, so
#                 each map reaches the root window at once and xev reports it)
#   screen change per question, from the key that closes the real "Great
#                 Answer!" box until the X server reports the whole frame
#                 drawn again with the next screen (bench/keytodamage presses
#                 the key and reads the DAMAGE reports), against a program
#                 that opens a new maximized child window with the same
#                 controls as the game's next screen at each step; openbox
#                 manages the windows as a player would see them. A second
#                 row pools the same changes as the programs time them
#                 themselves, from the box's close until the new screen's
#                 paint pass is over.
#   memory        peak resident memory with all eighteen screens open, and
#                 resident memory at the end screen, against eighteen empty
#                 maximized child windows
#   size          the Release executable, as built and stripped, against the
#                 welcome-box program
# Usage: bench/run.sh [RUNS]   (10 runs of each program by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${TOOL_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target tamblewick-quiz minimal-box minimal-screens minimal-eighteen screenchange keytodamage >/dev/null
game=build-release/tamblewick-quiz
bench=build-release/bench
box_title="Tamblewick Quiz 2002 - Ver1.00"

source tests/e2e/lib.sh
e2e_init
xev_pid=
cleanup() {
    [ -z "$xev_pid" ] || kill "$xev_pid" 2>/dev/null || true
    e2e_cleanup
}
trap cleanup EXIT
e2e_start_x

# --- start-up -----------------------------------------------------------------

mkfifo "$E2E_TMP/events"
stdbuf -oL xev -root -event substructure -event property >"$E2E_TMP/events" 2>/dev/null &
xev_pid=$!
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

# One untimed run each fills the caches; then the two take turns.
time_to_box "$game" >/dev/null
time_to_box "$bench/minimal-box" >/dev/null
for ((run = 1; run <= runs; run++)); do
    echo "startup game $(time_to_box "$game")" >>"$E2E_TMP/results"
    echo "startup minimal $(time_to_box "$bench/minimal-box")" >>"$E2E_TMP/results"
done
exec 3<&-
kill "$xev_pid"
xev_pid=

# --- screen change and memory -------------------------------------------------

e2e_start_wm
# run_driver NAME PROGRAM: one run of a benchmark program, its lines tagged with NAME.
run_driver() {
    timeout 30 "$2" >"$E2E_TMP/driver.out" 2>"$E2E_TMP/driver.err" || e2e_fail "$2: $(cat "$E2E_TMP/driver.err")"
    sed "s/^/$1 /" "$E2E_TMP/driver.out" >>"$E2E_TMP/results"
}
# run_changes NAME PROGRAM FRAME-TITLE: one run of a program that shows twelve
# "Great Answer!" boxes in a frame whose title starts with FRAME-TITLE, with
# keytodamage closing each; its lines and the tool's are tagged with NAME.
run_changes() {
    local frame= deadline=$(($(e2e_now_ms) + 10000))
    "$2" >"$E2E_TMP/driver.out" 2>"$E2E_TMP/driver.err" &
    E2E_PID=$!
    until frame=$(e2e_windows "$3" prefix | head -n 1) && [ -n "$frame" ]; do
        e2e_alive "$E2E_PID" || e2e_fail "$2: $(cat "$E2E_TMP/driver.err")"
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "$2 showed no window titled '$3...' within 10 s"
        sleep "$E2E_POLL"
    done
    timeout 60 "$bench/keytodamage" "$frame" "$box_title" 12 >"$E2E_TMP/changes.out" ||
        e2e_fail "keytodamage on $2 failed"
    e2e_wait_exit 30
    [ "$E2E_STATUS" -eq 0 ] || e2e_fail "$2: $(cat "$E2E_TMP/driver.err")"
    sed "s/^/$1 /" "$E2E_TMP/changes.out" "$E2E_TMP/driver.out" >>"$E2E_TMP/results"
}
game_frame="Tamblewick Quiz 2002 - ver1.00"
minimal_frame="Minimal screens"
run_changes warmup "$bench/screenchange" "$game_frame"
run_changes warmup "$bench/minimal-screens" "$minimal_frame"
for ((run = 1; run <= runs; run++)); do
    run_changes game "$bench/screenchange" "$game_frame"
    run_changes minimal "$bench/minimal-screens" "$minimal_frame"
    run_driver minimal "$bench/minimal-eighteen"
done
grep -q "^game screens 18$" "$E2E_TMP/results" || e2e_fail "the game did not open all eighteen screens"

# --- size -----------------------------------------------------------------------

strip -o "$E2E_TMP/game.stripped" "$game"
strip -o "$E2E_TMP/minimal.stripped" "$bench/minimal-box"
{
    echo "size game $(stat -c %s "$game")"
    echo "size minimal $(stat -c %s "$bench/minimal-box")"
    echo "stripped game $(stat -c %s "$E2E_TMP/game.stripped")"
    echo "stripped minimal $(stat -c %s "$E2E_TMP/minimal.stripped")"
} >>"$E2E_TMP/results"

# --- table ----------------------------------------------------------------------

awk -v runs="$runs" '
    function median(list,    sorted, n, i, j, v) {
        n = split(list, sorted, " ")
        for (i = 2; i <= n; i++) {
            v = sorted[i] + 0
            for (j = i - 1; j >= 1 && sorted[j] + 0 > v; j--) sorted[j + 1] = sorted[j]
            sorted[j + 1] = v
        }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    function maximum(list,    values, i, n, top) {
        n = split(list, values, " ")
        top = values[1]
        for (i = 2; i <= n; i++) if (values[i] + 0 > top + 0) top = values[i]
        return top
    }
    function row(measure, game, minimal, ratio, target, met) {
        printf "| %-34s | %-21s | %-21s | %6s | %-22s | %-4s |\n", measure, game, minimal, ratio, target, met
    }
    $1 == "startup" { startup[$2] = startup[$2] " " $3 }
    $2 == "change" { change[$1, $3] = change[$1, $3] " " $4 }
    $2 == "inprocess" { inprocess[$1] = inprocess[$1] " " $4 }
    $2 == "vmhwm" || $2 == "vmrss" { memory[$1, $2] = memory[$1, $2] " " $3 }
    $1 == "size" || $1 == "stripped" { size[$1, $2] = $3 }
    END {
        row("measure", "game", "minimal", "ratio", "target", "met?")
        print "|------------------------------------|-----------------------|-----------------------|--------|------------------------|------|"
        g = median(startup["game"]) / 1000; m = median(startup["minimal"]) / 1000
        row("start-up to welcome box (median)", sprintf("%.1f ms", g), sprintf("%.1f ms", m),
            sprintf("%.2f", g / m), "ratio <= 1.20", g / m <= 1.20 ? "yes" : "NO")
        for (q = 1; q <= 12; q++) {
            g = median(change["game", q]) / 1000; gmax = maximum(change["game", q]) / 1000
            m = median(change["minimal", q]) / 1000; mmax = maximum(change["minimal", q]) / 1000
            row(sprintf("screen change after question %d", q), sprintf("%.2f (max %.2f) ms", g, gmax),
                sprintf("%.2f (max %.2f) ms", m, mmax), sprintf("%.2f", g / m), "ratio <= 1.20", g / m <= 1.20 ? "yes" : "NO")
        }
        g = median(inprocess["game"]) / 1000; gmax = maximum(inprocess["game"]) / 1000
        m = median(inprocess["minimal"]) / 1000; mmax = maximum(inprocess["minimal"]) / 1000
        row("  in process, all questions", sprintf("%.2f (max %.2f) ms", g, gmax),
            sprintf("%.2f (max %.2f) ms", m, mmax), sprintf("%.2f", g / m), "-", "-")
        g = median(memory["game", "vmhwm"]) / 1024; m = median(memory["minimal", "vmhwm"]) / 1024
        row("peak resident, 18 screens (median)", sprintf("%.1f MiB (+%.1f)", g, g - m), sprintf("%.1f MiB", m),
            sprintf("%.2f", g / m), "<= minimal + 7 MiB", g - m <= 7 ? "yes" : "NO")
        g = median(memory["game", "vmrss"]) / 1024; m = median(memory["minimal", "vmrss"]) / 1024
        row("resident at end screen (median)", sprintf("%.1f MiB (+%.1f)", g, g - m), sprintf("%.1f MiB", m),
            sprintf("%.2f", g / m), "<= minimal + 4.5 MiB", g - m <= 4.5 ? "yes" : "NO")
        g = size["size", "game"] / 1024; m = size["size", "minimal"] / 1024
        row("executable, Release", sprintf("%.0f KiB", g), sprintf("%.0f KiB", m), sprintf("%.2f", g / m), "-", "-")
        g = size["stripped", "game"] / 1024; m = size["stripped", "minimal"] / 1024
        row("executable, Release, stripped", sprintf("%.0f KiB", g), sprintf("%.0f KiB", m), sprintf("%.2f", g / m), "-", "-")
        printf "\n%d runs of each program; ratio = game / minimal (medians).\n", runs
        print "Baselines, all Qt Widgets programs in bench/ built with the game:"
        print "  start-up, size: bench/minimal_box.cpp, which only shows the welcome box;"
        print "  screen change:  bench/minimal_screens.cpp, which closes a \"Great Answer!\" box"
        print "                  and opens a new maximized child window with plain Qt labels,"
        print "                  radio buttons and push buttons carrying the texts, fonts and"
        print "                  places of the screen the game opens next (the next question,"
        print "                  after question 12 the congratulations), twelve times a run;"
        print "  memory:         bench/minimal_eighteen.cpp, eighteen empty maximized child windows."
        print "The game side of the screen change and memory rows is bench/screenchange.cpp, the"
        print "real frame and screens on xcb with real \"Great Answer!\" boxes (other boxes and the"
        print "name prompt scripted). Screen change rows run from the key that closes the box to"
        print "the X server'"'"'s damage report that completes the frame (bench/keytodamage.cpp);"
        print "the in-process row from the box'"'"'s close to the end of the new screen'"'"'s paint pass."
    }' "$E2E_TMP/results"
