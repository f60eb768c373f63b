# Drives the installed game in a real X server: Xvfb, openbox for focus and
# maximising, xdotool for real key and mouse events. Source it, then call
# e2e_init first. Every wait has a deadline, and the exit trap ends all that
# was started here.

E2E_TMP=
E2E_SHOTS=
E2E_XVFB_PID=
E2E_WM_PID=
E2E_PID=
E2E_POLL=0.05
# The lines around each part of a message box copied with Ctrl+C.
E2E_BOX_SEPARATOR=---------------------------
# The title of every box, and of the name prompt.
E2E_BOX_TITLE="Tamblewick Quiz 2002 - Ver1.00"

# e2e_init [SCREENSHOT_DIR]
e2e_init() {
    E2E_SHOTS=${1:-}
    [ -z "$E2E_SHOTS" ] || mkdir -p "$E2E_SHOTS"
    E2E_TMP=$(mktemp -d)
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export LANG=C.UTF-8
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    local pid
    for pid in "$E2E_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null && e2e_wait_pid_gone "$pid" 5 || kill -KILL "$pid" 2>/dev/null
    done
    [ -n "$E2E_TMP" ] && rm -rf "$E2E_TMP"
    return 0
}

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_log() {
    echo "[$(printf '%6.2f' "$(e2e_seconds_since "$E2E_T0")")s] $*"
}

# Wall-clock time in milliseconds.
e2e_now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}
E2E_T0=$(e2e_now_ms)

# e2e_seconds_since MS: seconds, with decimals, since a time from e2e_now_ms.
e2e_seconds_since() {
    awk -v ms=$(($(e2e_now_ms) - $1)) 'BEGIN { printf "%.2f", ms / 1000 }'
}

e2e_alive() {
    [ -n "$1" ] && [ -e "/proc/$1" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# e2e_wait_pid_gone PID SECONDS: true once PID has exited (a zombie counts).
e2e_wait_pid_gone() {
    local deadline=$(($(e2e_now_ms) + $2 * 1000))
    while e2e_alive "$1"; do
        [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
        sleep "$E2E_POLL"
    done
}

# Starts Xvfb on the first free display and exports DISPLAY.
e2e_start_x() {
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
    E2E_XVFB_PID=$!
    local deadline=$(($(e2e_now_ms) + 10000))
    until grep -q '^[0-9]' "$E2E_TMP/display" 2>/dev/null; do
        e2e_alive "$E2E_XVFB_PID" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "Xvfb chose no display"
        sleep "$E2E_POLL"
    done
    export DISPLAY=:$(head -n 1 "$E2E_TMP/display")
}

# Starts openbox and waits until it manages the screen.
e2e_start_wm() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    local deadline=$(($(e2e_now_ms) + 10000))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        e2e_alive "$E2E_WM_PID" || e2e_fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "openbox did not take the screen"
        sleep "$E2E_POLL"
    done
}

# e2e_start_program BINARY [ARG...]: starts the game with the copy probe
# (see copyprobe.cpp) and sets E2E_PID.
e2e_start_program() {
    [ -x "$1" ] || e2e_fail "no program at $1"
    [ -d "${E2E_PROBE_PLUGIN_DIR:-}" ] || e2e_fail "E2E_PROBE_PLUGIN_DIR must name the built copy probe's plugin directory"
    QT_PLUGIN_PATH=$E2E_PROBE_PLUGIN_DIR QT_QPA_GENERIC_PLUGINS=copyprobe "$@" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PID=$!
}

# e2e_windows TITLE [prefix]: ids of the program's mapped windows titled
# TITLE, or whose title starts with TITLE. Case counts (xdotool's own name
# search ignores it).
e2e_windows() {
    local id name
    for id in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        if [ "${2:-}" = prefix ]; then
            [[ $name == "$1"* ]] && echo "$id"
        else
            [ "$name" = "$1" ] && echo "$id"
        fi
    done
    return 0
}

e2e_title() {
    xdotool getwindowname "$1" 2>/dev/null
}

e2e_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# e2e_wait_window TITLE SECONDS: waits for a mapped window titled TITLE and
# prints its id. Call it as id=$(...) under set -e, so
# that its failure ends the test.
e2e_wait_window() {
    local deadline=$(($(e2e_now_ms) + $2 * 1000)) ids
    while :; do
        ids=$(e2e_windows "$1")
        [ -n "$ids" ] && { echo "$ids" | head -n 1; return; }
        e2e_alive "$E2E_PID" || e2e_fail "the program ended while waiting for a window titled '$1'"
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "no window titled '$1' within $2 s"
        sleep "$E2E_POLL"
    done
}

# e2e_wait_unmapped ID SECONDS
e2e_wait_unmapped() {
    local deadline=$(($(e2e_now_ms) + $2 * 1000))
    while e2e_mapped "$1"; do
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "window $1 '$(e2e_title "$1")' still shown after $2 s"
        sleep "$E2E_POLL"
    done
}

# e2e_wait_title ID TITLE SECONDS
e2e_wait_title() {
    local deadline=$(($(e2e_now_ms) + $3 * 1000))
    until [ "$(e2e_title "$1")" = "$2" ]; do
        e2e_alive "$E2E_PID" || e2e_fail "the program ended while waiting for the title '$2'"
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "window $1 is titled '$(e2e_title "$1")', not '$2', after $3 s"
        sleep "$E2E_POLL"
    done
}

# e2e_title_holds ID TITLE SECONDS: the title stays TITLE, and the window
# stays mapped, for SECONDS.
e2e_title_holds() {
    local deadline=$(($(e2e_now_ms) + $3 * 1000))
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        e2e_mapped "$1" || e2e_fail "window '$2' was closed"
        [ "$(e2e_title "$1")" = "$2" ] || e2e_fail "window title changed from '$2' to '$(e2e_title "$1")'"
        sleep "$E2E_POLL"
    done
}

# e2e_wait_focus ID SECONDS: waits until ID holds the keyboard focus.
e2e_wait_focus() {
    local deadline=$(($(e2e_now_ms) + $2 * 1000))
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "window $1 '$(e2e_title "$1")' did not get the focus"
        sleep "$E2E_POLL"
    done
}

# e2e_focus ID: asks the window manager to activate ID and waits for the focus.
e2e_focus() {
    xdotool windowactivate "$1" 2>/dev/null
    e2e_wait_focus "$1" 5
}

# e2e_key ID KEY...: focuses ID and types the keys through XTEST, as a
# keyboard would, so the window manager sees its own bindings such as alt+F4.
e2e_key() {
    local id=$1
    shift
    e2e_focus "$id"
    xdotool key --clearmodifiers "$@"
}

# e2e_click ID X Y: a left click at X,Y inside window ID.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# e2e_screenshot NAME: the whole screen as SCREENSHOT_DIR/NAME.png.
e2e_screenshot() {
    timeout 10 import -window root "$E2E_SHOTS/$1.png" || e2e_fail "no screenshot $1"
}

# e2e_copy ID: presses Ctrl+C on window ID and sets E2E_COPIED to what the
# copy probe put on the clipboard.
e2e_copy() {
    local marker="e2e: clipboard cleared" copied deadline
    # xclip keeps serving the marker in the background until the program
    # takes the clipboard over.
    printf '%s' "$marker" | xclip -selection clipboard -i
    e2e_key "$1" ctrl+c
    deadline=$(($(e2e_now_ms) + 5000))
    while :; do
        copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) || copied=$marker
        [ "$copied" != "$marker" ] && break
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "Ctrl+C on window $1 copied nothing"
        sleep "$E2E_POLL"
    done
    E2E_COPIED=$copied
}

# e2e_read_box ID: copies the message box ID with Ctrl+C and sets BOX_TITLE,
# BOX_TEXT and BOX_BUTTONS (the button texts, three blanks after each).
e2e_read_box() {
    e2e_copy "$1"
    local parts=() part= line
    while IFS= read -r line; do
        if [ "$line" = "$E2E_BOX_SEPARATOR" ]; then
            parts+=("$part")
            part=
        else
            part+=${part:+$'\n'}$line
        fi
    done <<<"$E2E_COPIED"
    [ ${#parts[@]} -eq 4 ] && [ -z "${parts[0]}" ] || e2e_fail "not a message box on the clipboard: '$E2E_COPIED'"
    BOX_TITLE=${parts[1]}
    BOX_TEXT=${parts[2]}
    BOX_BUTTONS=${parts[3]}
}

# e2e_read_screen FRAME: copies the screen in front of the frame with Ctrl+C
# (no box may be open) and sets SCREEN_NAME (its objectName), SCREEN_X and
# SCREEN_Y (its top-left corner in the frame window) and, by control name,
# CONTROL_STATES (e.g. "shown,focus,checked") and CONTROL_TEXT.
e2e_read_screen() {
    e2e_copy "$1"
    local header name states text
    {
        read -r header
        [[ $header =~ ^screen\ ([^ ]*)\ at\ (-?[0-9]+)\ (-?[0-9]+)$ ]] ||
            e2e_fail "not a screen on the clipboard: '$E2E_COPIED'"
        SCREEN_NAME=${BASH_REMATCH[1]}
        SCREEN_X=${BASH_REMATCH[2]}
        SCREEN_Y=${BASH_REMATCH[3]}
        declare -gA CONTROL_STATES=() CONTROL_TEXT=()
        while IFS=$'\t' read -r name _ states text; do
            CONTROL_STATES[$name]=$states
            CONTROL_TEXT[$name]=$text
        done
    } <<<"$E2E_COPIED"
}

# e2e_control_is NAME STATE: the last screen read shows control NAME in STATE
# (shown, hidden, focus or checked).
e2e_control_is() {
    [ -n "${CONTROL_STATES[$1]+set}" ] || e2e_fail "screen $SCREEN_NAME has no control $1"
    [[ ,${CONTROL_STATES[$1]}, == *,$2,* ]]
}

# e2e_wait_screen FRAME NAME SECONDS: waits until the screen in front is
# NAME, as the copy probe reports it, and reads it.
e2e_wait_screen() {
    local deadline=$(($(e2e_now_ms) + $3 * 1000))
    while :; do
        e2e_read_screen "$1"
        [ "$SCREEN_NAME" = "$2" ] && return
        e2e_alive "$E2E_PID" || e2e_fail "the program ended while waiting for screen $2"
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "screen $SCREEN_NAME, not $2, in front after $3 s"
        sleep "$E2E_POLL"
    done
}

# e2e_click_twips FRAME LEFT TOP WIDTH HEIGHT [CLICKS]: clicks the centre of
# a rectangle laid out in twips on the screen last read. Screens place their
# controls in whole pixels of 15 twips each, from the screen's top-left.
e2e_click_twips() {
    local x=$((SCREEN_X + $2 / 15 + $4 / 15 / 2)) y=$((SCREEN_Y + $3 / 15 + $5 / 15 / 2))
    xdotool mousemove --window "$1" "$x" "$y" click --repeat "${6:-1}" --delay 80 1
}

# e2e_wait_box SECONDS: waits for a message box under the program's title,
# reads it and sets BOX_ID.
e2e_wait_box() {
    BOX_ID=$(e2e_wait_window "$E2E_BOX_TITLE" "$1")
    e2e_read_box "$BOX_ID"
}

# e2e_answer_box TEXT BUTTONS KEY: waits for a box, checks its title, text and
# buttons (as BOX_BUTTONS shows them), presses KEY on it and waits until it
# is gone.
e2e_answer_box() {
    e2e_wait_box 10
    [ "$BOX_TITLE" = "$E2E_BOX_TITLE" ] || e2e_fail "box titled '$BOX_TITLE'"
    [ "$BOX_TEXT" = "$1" ] || e2e_fail "box says '$BOX_TEXT', not '$1'"
    [ "$BOX_BUTTONS" = "$2" ] || e2e_fail "box '$1' has the buttons '$BOX_BUTTONS'"
    e2e_key "$BOX_ID" "$3"
    e2e_wait_unmapped "$BOX_ID" 5
}

# e2e_wait_exit SECONDS: waits for the program to end and sets E2E_STATUS.
e2e_wait_exit() {
    e2e_wait_pid_gone "$E2E_PID" "$1" || e2e_fail "the program still runs $1 s later"
    E2E_STATUS=0
    wait "$E2E_PID" || E2E_STATUS=$?
    E2E_PID=
}
