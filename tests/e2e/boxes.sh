#!/usr/bin/env bash
# The boxes and the name prompt belong to the frame: each is transient for
# the frame's window (the welcome box too, before the frame shows), modal,
# centred and wide enough for its title, and minimizing one takes the game
# with it. Switching to another program while the prompt is up shows nothing
# of question 1. A double-click on the prompt's OK, or on Yes of the 50:50
# box, where it lies over Exit acts once: the second click presses nothing.
# Usage: boxes.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quiz.sh"

program=$1
e2e_init "$2"

# openbox's default theme shows the program's title whole in a title bar of
# this many pixels or more (measured with its buttons and window icon).
title_bar_width=320

# expect_owned_by_frame BOX FRAME CENTRE_X CENTRE_Y: BOX is the frame's and,
# once the window manager has placed it, centred on the given point.
expect_owned_by_frame() {
    local left top width height x y deadline
    [ "$(e2e_transient_for "$1")" = "$2" ] || e2e_fail "box $1 is transient for '$(e2e_transient_for "$1")', not the frame $2"
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || e2e_fail "box $1 is not modal"
    # It asks for no minimize (8) or maximize (16) function. openbox draws
    # those buttons all the same, but with a fixed size there is nothing to
    # maximize, and minimizing takes the frame along.
    local functions
    functions=$(xprop -id "$1" _MOTIF_WM_HINTS | awk -F'[=,] *' '{ print $3 }')
    [ -n "$functions" ] && [ $((functions & 24)) -eq 0 ] || e2e_fail "box $1 asks for the functions $functions"
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && e2e_fail "box $1 can be maximized"
    deadline=$(($(e2e_now_ms) + 3000))
    while :; do
        IFS=, read -r left top width height <<<"$(e2e_window_place "$1")"
        read -r x y <<<"$(e2e_centre "$left,$top,$width,$height")"
        [ $((x - $3)) -ge -2 ] && [ $((x - $3)) -le 2 ] && [ $((y - $4)) -ge -2 ] && [ $((y - $4)) -le 2 ] && break
        if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
            e2e_screenshot "boxes-off-centre-$1"
            e2e_fail "box $1 is centred on $x,$y, not on $3,$4"
        fi
        sleep "$E2E_POLL"
    done
    [ "$width" -ge "$title_bar_width" ] || e2e_fail "box $1 is $width pixels wide, too narrow for its title"
}

# double_click_over READER ID BUTTON PLACE: moves the box or prompt ID, as a
# player may, until the centre of PLACE lies on its BUTTON, and double-clicks
# there. READER (e2e_read_box or e2e_read_dialog) reads where its buttons are.
double_click_over() {
    local read=$1
    shift
    local x y bx by
    read -r x y <<<"$(e2e_centre "$3")"
    read -r bx by <<<"$(e2e_centre "${BOX_BUTTON_PLACE[$2]:?no button $2}")"
    e2e_move_window_by "$1" $((x - bx)) $((y - by))
    local deadline=$(($(e2e_now_ms) + 5000))
    while :; do
        "$read" "$1"
        e2e_inside "${BOX_BUTTON_PLACE[$2]}" "$x" "$y" && break
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "$2 at ${BOX_BUTTON_PLACE[$2]} did not move over $x,$y"
        sleep "$E2E_POLL"
    done
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
}

e2e_start_x
e2e_start_wm
e2e_start_program "$program"

# The welcome box comes before the frame shows, centred where the frame will be.
box=$(e2e_wait_window "$E2E_BOX_TITLE" 20)
frame=$(e2e_windows "$QUIZ_FRAME_CAPTION" exact all | head -n 1)
[ -n "$frame" ] || e2e_fail "the frame has no window while the welcome box is up"
e2e_mapped "$frame" && e2e_fail "the frame shows together with the welcome box"
expect_owned_by_frame "$box" "$frame" 512 384
e2e_screenshot boxes-01-welcome
e2e_answer_box "$QUIZ_WELCOME" "OK   " Return
QUIZ_FRAME=$(e2e_wait_window "$QUIZ_FRAME_CAPTION - [Loading...]" 5)
[ "$QUIZ_FRAME" = "$frame" ] || e2e_fail "the frame shown is not the window the welcome box belonged to"

# Question 1 will stand where the loading screen stands; its Exit is here.
# The copy probe reports only what is on screen, and question 1 is not yet,
# so this one place, in twips, is written out; once question 1 is up, the
# test checks that the place was right.
e2e_read_screen "$QUIZ_FRAME"
IFS=, read -r frame_left frame_top frame_width frame_height <<<"$(e2e_window_place "$QUIZ_FRAME")"
read -r exit_left exit_top exit_width exit_height <<<"6120 4680 1095 495"
exit_place="$((frame_left + SCREEN_X + exit_left / 15)),$((frame_top + SCREEN_Y + exit_top / 15)),$((exit_width / 15)),$((exit_height / 15))"
read -r frame_x frame_y <<<"$(e2e_centre "$frame_left,$frame_top,$frame_width,$frame_height")"

prompt=$(e2e_wait_window "$E2E_BOX_TITLE" 15)
expect_owned_by_frame "$prompt" "$QUIZ_FRAME" "$frame_x" "$frame_y"

# Away to another program and back: the frame still shows the loading screen.
xmessage -geometry 300x80+20+600 "another program" 2>/dev/null &
other=$!
other_window=
deadline=$(($(e2e_now_ms) + 5000))
until [ -n "$other_window" ]; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "the other program shows no window"
    sleep "$E2E_POLL"
    other_window=$(xdotool search --onlyvisible --class Xmessage 2>/dev/null | head -n 1) || true
done
e2e_focus "$other_window"
xdotool windowactivate "$QUIZ_FRAME" 2>/dev/null
e2e_wait_focus "$prompt" 5
e2e_title_holds "$QUIZ_FRAME" "$QUIZ_FRAME_CAPTION - [Loading...]" 1
e2e_screenshot boxes-02-prompt-after-switching
kill "$other"
e2e_log "question 1 stayed hidden behind the prompt"

# Minimizing the prompt takes the game with it; bringing the game back brings the prompt.
xdotool windowminimize "$prompt"
deadline=$(($(e2e_now_ms) + 5000))
until xprop -id "$QUIZ_FRAME" WM_STATE | grep -q Iconic; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "minimizing the prompt left the frame up"
    sleep "$E2E_POLL"
done
xdotool windowactivate "$QUIZ_FRAME" 2>/dev/null
e2e_wait_focus "$prompt" 5
e2e_log "the prompt minimized and came back with the frame"

# A double-click on OK over where question 1's Exit will be takes the name and no more.
e2e_focus "$prompt"
xdotool type --delay 10 Tinder
e2e_read_dialog "$prompt"
double_click_over e2e_read_dialog "$prompt" OK "$exit_place"
e2e_wait_unmapped "$prompt" 5
quiz_wait_question 1
[ "${CONTROL_TEXT[Label7]}" = Tinder ] || e2e_fail "question 1 shows the name '${CONTROL_TEXT[Label7]}'"
read -r x y <<<"$(e2e_centre "$exit_place")"
e2e_inside "${CONTROL_PLACE[Command7]}" "$x" "$y" || e2e_fail "the second click fell beside Exit, at ${CONTROL_PLACE[Command7]}"
e2e_title_holds "$QUIZ_FRAME" "$QUIZ_FRAME_CAPTION - [Tamblewick Quiz]" 1
e2e_log "a double-click on the prompt's OK did not press Exit"

# A double-click on Yes of the 50:50 box over Exit uses the aid and no more.
exit_place=${CONTROL_PLACE[Command7]}
quiz_click 1 Command2
e2e_wait_box 10
[ "$BOX_TEXT" = "Do you want to use 50:50?" ] || e2e_fail "the 50:50 button asked '$BOX_TEXT'"
expect_owned_by_frame "$BOX_ID" "$QUIZ_FRAME" "$frame_x" "$frame_y"
e2e_screenshot boxes-03-fifty-fifty
double_click_over e2e_read_box "$BOX_ID" Yes "$exit_place"
e2e_wait_unmapped "$BOX_ID" 5
e2e_title_holds "$QUIZ_FRAME" "$QUIZ_FRAME_CAPTION - [Tamblewick Quiz]" 1
e2e_read_screen "$QUIZ_FRAME"
for control in Option1 Option2 Command2; do
    e2e_control_is "$control" hidden || e2e_fail "$control shows after 50:50: ${CONTROL_STATES[$control]}"
done
e2e_log "a double-click on Yes used 50:50 and did not press Exit"

quiz_click 1 Command7
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
e2e_log "Exit pressed, exit status 0"
