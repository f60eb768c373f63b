#!/usr/bin/env bash
# A player starts the game: the welcome box comes first and alone, Enter
# closes it, the frame loads for ten seconds and opens the next screen, the
# multiple-document keys change nothing, and closing the frame ends the game.
# Usage: startup.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
e2e_init "$2"

box_title="Tamblewick Quiz 2002 - Ver1.00"
frame_caption="Tamblewick Quiz 2002 - ver1.00"
loading_title="$frame_caption - [Loading...]"
next_title="$frame_caption - [Tamblewick Quiz]"
welcome="Welcome to  Tamblewick Quiz 2002, created by Velmirand"

e2e_start_x
e2e_start_wm
e2e_start_program "$program"

box=$(e2e_wait_window "$box_title" 20)
e2e_log "welcome box shown"
[ -z "$(e2e_windows "$frame_caption" prefix)" ] || e2e_fail "the frame is shown together with the welcome box"
e2e_screenshot 01-welcome-box
e2e_read_box "$box"
[ "$BOX_TITLE" = "$box_title" ] || e2e_fail "welcome box titled '$BOX_TITLE'"
[ "$BOX_TEXT" = "$welcome" ] || e2e_fail "welcome box says '$BOX_TEXT'"
[ "$BOX_BUTTONS" = "OK   " ] || e2e_fail "welcome box has the buttons '$BOX_BUTTONS'"
[ -z "$(e2e_windows "$frame_caption" prefix)" ] || e2e_fail "the frame showed while the welcome box was up"

e2e_key "$box" Return
e2e_wait_unmapped "$box" 5
closed=$(e2e_now_ms)
e2e_log "welcome box closed"
frame=$(e2e_wait_window "$loading_title" 5)
state=$(xprop -id "$frame" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
    e2e_fail "the frame is not maximized: $state"

# The loading screen fills its bar for ten seconds, so halfway it is still up.
e2e_title_holds "$frame" "$loading_title" 5
e2e_screenshot 02-loading-halfway

# The next screen may ask the player's name first, in a dialog under the
# program's title; either way that is the end of the loading.
prompt=
deadline=$((closed + 14000))
until [ "$(e2e_title "$frame")" = "$next_title" ]; do
    prompt=$(e2e_windows "$box_title" | head -n 1)
    [ -n "$prompt" ] && break
    e2e_alive "$E2E_PID" || e2e_fail "the program ended during the loading"
    [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "nothing followed the loading screen within 14 s"
    sleep "$E2E_POLL"
done
loading_seconds=$(e2e_seconds_since "$closed")
e2e_log "loading took $loading_seconds s"
awk -v s="$loading_seconds" 'BEGIN { exit !(s >= 9) }' || e2e_fail "the loading ended after $loading_seconds s, before 9 s"
if [ -n "$prompt" ]; then
    e2e_screenshot 03-name-prompt
    e2e_key "$prompt" Escape
    e2e_wait_unmapped "$prompt" 5
fi
e2e_screenshot 04-next-screen

# With two screens open the multiple-document area would switch or close
# them on these keys; the game keeps the screen in front.
title=$(e2e_title "$frame")
eval "$(xdotool getwindowgeometry --shell "$frame")"
e2e_click "$frame" $((WIDTH / 2)) $((HEIGHT / 2))
e2e_wait_focus "$frame" 5
for keys in ctrl+Tab ctrl+shift+Tab ctrl+F6 ctrl+F4 ctrl+w; do
    e2e_key "$frame" "$keys"
    e2e_title_holds "$frame" "$title" 1
done
e2e_log "window switching keys ignored"

# alt+F4 is openbox's Close, which asks the frame to close as its title bar would.
e2e_key "$frame" alt+F4
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
e2e_log "frame closed, exit status 0"
