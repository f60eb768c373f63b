#!/usr/bin/env bash
# A hasty player holds Enter down and double-clicks where one click would
# do, and still plays the game they meant: a held Enter presses once, on a
# screen as in a box, and a double- or triple-click that opens a screen does
# not act on the screen it opened.
# Usage: hastyplayer.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quiz.sh"

program=$1
e2e_init "$2"
held=1.5

# expect_front NAME SECONDS: screen NAME stays in front for SECONDS.
expect_front() {
    e2e_wait_screen "$QUIZ_FRAME" "$1" 5
    sleep "$2"
    e2e_read_screen "$QUIZ_FRAME"
    [ "$SCREEN_NAME" = "$1" ] || e2e_fail "screen $SCREEN_NAME came in front of $1"
}

quiz_start "$program" Pell

# Enter held on the focused 50:50 asks once; held on the box's Yes, it uses
# 50:50 and presses none of the buttons that take the focus after it.
e2e_key "$QUIZ_FRAME" Tab Tab
e2e_read_screen "$QUIZ_FRAME"
e2e_control_is Command2 focus || e2e_fail "Tab Tab does not reach 50:50: ${CONTROL_STATES[Command2]}"
e2e_hold_key "$QUIZ_FRAME" Return "$held"
e2e_only_box "Do you want to use 50:50?" 0.5
e2e_hold_key "$BOX_ID" Return "$held"
e2e_wait_unmapped "$BOX_ID" 5
sleep 0.5
[ -z "$(e2e_windows "$E2E_BOX_TITLE")" ] || e2e_fail "a held Enter went on to open another box"
e2e_read_screen "$QUIZ_FRAME"
e2e_control_is Command2 hidden || e2e_fail "50:50 is not used: ${CONTROL_STATES[Command2]}"
for aid in Command3 Command4; do
    e2e_control_is "$aid" shown || e2e_fail "a held Enter used $aid too: ${CONTROL_STATES[$aid]}"
done
e2e_log "a held Enter used 50:50 alone"

quiz_answer_right 1
for ((question = 2; question <= 11; question++)); do
    quiz_wait_question "$question"
    quiz_answer_right "$question"
done

# Enter held on Answer after the last right answer praises once; held on the
# praise, it leaves the congratulations in front.
quiz_wait_question 12
quiz_pick 12 "${QUIZ_RIGHT[12]}"
e2e_key "$QUIZ_FRAME" shift+Tab
e2e_read_screen "$QUIZ_FRAME"
e2e_control_is Command1 focus || e2e_fail "Shift+Tab does not reach Answer: ${CONTROL_STATES[Command1]}"
e2e_hold_key "$QUIZ_FRAME" Return "$held"
e2e_only_box "$QUIZ_GREAT" 0.5
e2e_hold_key "$BOX_ID" Return "$held"
e2e_wait_unmapped "$BOX_ID" 5
expect_front Form11 1
e2e_screenshot hastyplayer-01-congratulations
e2e_log "a held Enter left the congratulations in front"

# A double-click on "Go to the Prizes" shows the first prize.
e2e_click_control Command1 2
expect_front Form12 1
e2e_screenshot hastyplayer-02-first-prize
for prize in 1 2; do
    quiz_double_click_prize
    expect_front "Form$((12 + prize))" 0.5
done
e2e_log "a double-click on Go to the Prizes showed the first prize"

# A triple-click on the last picture, where EXIT will stand, shows the end screen and no more.
# EXIT is not on screen yet for the copy probe to report, so its place is written out in twips.
e2e_click_twips "$QUIZ_FRAME" 5520 4080 1095 375 3
expect_front Form15 1
e2e_screenshot hastyplayer-03-end
e2e_log "a triple-click on the last prize left the end screen up"

e2e_key "$QUIZ_FRAME" space
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
e2e_log "EXIT pressed, exit status 0"
