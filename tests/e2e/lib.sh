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
        # A process that has ended already needs nothing; the others must all go.
        kill "$pid" 2>/dev/null && e2e_wait_pid_gone "$pid" 5 || kill -KILL "$pid" 2>/dev/null || true
    done
    # What the program printed stays beside the screenshots.
    if [ -n "$E2E_SHOTS" ] && [ -f "$E2E_TMP/program.log" ]; then
        cp "$E2E_TMP/program.log" "$E2E_SHOTS/$(basename "$0" .sh)-program.log"
    fi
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
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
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

# e2e_windows TITLE [prefix|exact] [all]: ids of the program's mapped
# windows (or all its windows) titled TITLE, or whose title starts with
# TITLE. Case counts (xdotool's own name search ignores it).
e2e_windows() {
    local id name visible=--onlyvisible
    [ "${3:-}" != all ] || visible=
    for id in $(xdotool search $visible --pid "$E2E_PID" 2>/dev/null); do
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
    xdotool windowactivate "$1" 2>/dev/null || {
        e2e_alive "$E2E_PID" || e2e_fail "the program ended before window $1 could be activated"
        e2e_fail "window $1 could not be activated"
    }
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
# BOX_TEXT, BOX_BUTTONS (the button texts, three blanks after each) and, by
# button text, BOX_BUTTON_PLACE (its global "left,top,width,height").
e2e_read_box() {
    e2e_copy "$1"
    local parts=() part= line after=()
    while IFS= read -r line; do
        if [ ${#parts[@]} -eq 4 ]; then
            after+=("$line")
        elif [ "$line" = "$E2E_BOX_SEPARATOR" ]; then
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
    e2e_read_button_places "${after[@]}"
}

# e2e_read_dialog ID: copies the dialog ID that is not a message box (the
# name prompt) with Ctrl+C and sets BOX_TITLE and BOX_BUTTON_PLACE.
e2e_read_dialog() {
    e2e_copy "$1"
    local lines=()
    mapfile -t lines <<<"$E2E_COPIED"
    [[ ${lines[0]} == dialog$'\t'* ]] || e2e_fail "not a dialog on the clipboard: '$E2E_COPIED'"
    BOX_TITLE=${lines[0]#dialog$'\t'}
    e2e_read_button_places "${lines[@]:1}"
}

# e2e_read_button_places LINE...: "button TEXT PLACE" lines, tab-separated.
e2e_read_button_places() {
    declare -gA BOX_BUTTON_PLACE=()
    local line kind text place
    for line; do
        IFS=$'\t' read -r kind text place <<<"$line"
        [ "$kind" = button ] && BOX_BUTTON_PLACE[$text]=$place
    done
    return 0
}

# e2e_read_screen FRAME: copies the screen in front of the frame with Ctrl+C
# (no box may be open) and sets SCREEN_NAME (its objectName), SCREEN_X and
# SCREEN_Y (its top-left corner in the frame window) and, by control name,
# CONTROL_STATES (e.g. "shown,focus,checked"), CONTROL_PLACE (global
# "left,top,width,height") and CONTROL_TEXT.
e2e_read_screen() {
    e2e_copy "$1"
    local header name states place text
    {
        read -r header
        [[ $header =~ ^screen\ ([^ ]*)\ at\ (-?[0-9]+)\ (-?[0-9]+)$ ]] ||
            e2e_fail "not a screen on the clipboard: '$E2E_COPIED'"
        SCREEN_NAME=${BASH_REMATCH[1]}
        SCREEN_X=${BASH_REMATCH[2]}
        SCREEN_Y=${BASH_REMATCH[3]}
        declare -gA CONTROL_STATES=() CONTROL_PLACE=() CONTROL_TEXT=()
        while IFS=$'\t' read -r name _ states place text; do
            CONTROL_STATES[$name]=$states
            CONTROL_PLACE[$name]=$place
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

# e2e_click_control NAME [CLICKS]: clicks the centre of control NAME of the
# screen last read, where the copy probe reported it.
e2e_click_control() {
    [ -n "${CONTROL_PLACE[$1]+set}" ] || e2e_fail "screen $SCREEN_NAME has no control $1"
    local x y
    read -r x y <<<"$(e2e_centre "${CONTROL_PLACE[$1]}")"
    xdotool mousemove "$x" "$y" click --repeat "${2:-1}" --delay 80 1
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

# e2e_centre PLACE: the centre "x y" of a "left,top,width,height" place.
e2e_centre() {
    local left top width height
    IFS=, read -r left top width height <<<"$1"
    echo "$((left + width / 2)) $((top + height / 2))"
}

# e2e_inside PLACE X Y: the point lies inside the place.
e2e_inside() {
    local left top width height
    IFS=, read -r left top width height <<<"$1"
    [ "$2" -ge "$left" ] && [ "$2" -lt $((left + width)) ] && [ "$3" -ge "$top" ] && [ "$3" -lt $((top + height)) ]
}

# e2e_window_place ID: the global "left,top,width,height" of window ID.
e2e_window_place() {
    local X Y WIDTH HEIGHT
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "X=" $NF } /Absolute upper-left Y/ { print "Y=" $NF }
                                     /Width:/ { print "WIDTH=" $NF } /Height:/ { print "HEIGHT=" $NF }')"
    echo "$X,$Y,$WIDTH,$HEIGHT"
}

# e2e_move_window_by ID DX DY: moves window ID as a player dragging it would.
e2e_move_window_by() {
    local left top rest
    IFS=, read -r left top rest <<<"$(e2e_window_place "$1")"
    xdotool windowmove --sync "$1" $((left + $2)) $((top + $3)) 2>/dev/null ||
        xdotool windowmove "$1" $((left + $2)) $((top + $3))
}

# e2e_transient_for ID: the window that ID is transient for, in decimal, or nothing.
e2e_transient_for() {
    local id
    id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ { print $NF }')
    [ -z "$id" ] || echo $((id))
}

# e2e_hold_key ID KEY SECONDS: focuses ID and holds KEY down for SECONDS,
# long enough for the X server's auto-repeat to press it again and again.
e2e_hold_key() {
    e2e_focus "$1"
    xdotool keydown "$2"
    sleep "$3"
    xdotool keyup "$2"
}

# e2e_only_box TEXT SECONDS: the box saying TEXT is the program's one box, and
# stays so for SECONDS; sets BOX_ID.
e2e_only_box() {
    e2e_wait_box 5
    [ "$BOX_TEXT" = "$1" ] || e2e_fail "the box says '$BOX_TEXT', not '$1'"
    sleep "$2"
    local boxes
    boxes=$(e2e_windows "$E2E_BOX_TITLE")
    [ "$boxes" = "$BOX_ID" ] || e2e_fail "boxes $boxes are up instead of the one saying '$1'"
}
