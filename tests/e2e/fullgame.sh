#!/usr/bin/env bash
# A player types a name with markup in it, answers all twelve questions
# right, is congratulated by that name as typed, looks through the three
# prizes with double-clicks and leaves from the end screen with the keyboard.
# Usage: fullgame.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quiz.sh"

program=$1
e2e_init "$2"
name='Pell & <b>Maudie</b>'

quiz_start "$program" "$name"
for ((question = 1; question <= 12; question++)); do
    quiz_wait_question "$question"
    [ "${CONTROL_TEXT[Label7]}" = "$name" ] || e2e_fail "question $question shows the name '${CONTROL_TEXT[Label7]}'"
    [ "$question" -ne 1 ] || e2e_screenshot fullgame-01-question1
    quiz_answer_right "$question"
done
e2e_log "all twelve answered right"

e2e_wait_screen "$QUIZ_FRAME" Form11 5
e2e_wait_title "$QUIZ_FRAME" "$QUIZ_FRAME_CAPTION - [Congragulations - Tamblewick Quiz]" 5
[ "${CONTROL_TEXT[Label2]}" = "$name" ] || e2e_fail "the congratulations name the player '${CONTROL_TEXT[Label2]}'"
e2e_control_is Command1 focus || e2e_fail "'${CONTROL_TEXT[Command1]}' does not have the focus: ${CONTROL_STATES[Command1]}"
e2e_screenshot fullgame-02-congratulations
e2e_key "$QUIZ_FRAME" space

# Each prize fills the screen's top-left; a double-click on it shows the next.
prizes_title="$QUIZ_FRAME_CAPTION - [Prizes]"
for prize in 1 2 3; do
    e2e_wait_screen "$QUIZ_FRAME" "Form$((11 + prize))" 5
    e2e_wait_title "$QUIZ_FRAME" "$prizes_title" 5
    e2e_screenshot "fullgame-0$((2 + prize))-prize$prize"
    quiz_double_click_prize
done
e2e_log "three prizes seen"

e2e_wait_screen "$QUIZ_FRAME" Form15 5
e2e_wait_title "$QUIZ_FRAME" "$QUIZ_FRAME_CAPTION - [End]" 5
[ "${CONTROL_TEXT[Command1]}" = EXIT ] || e2e_fail "the end screen's button reads '${CONTROL_TEXT[Command1]}'"
e2e_control_is Command1 focus || e2e_fail "EXIT does not have the focus: ${CONTROL_STATES[Command1]}"
e2e_screenshot fullgame-06-end
e2e_key "$QUIZ_FRAME" space
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
e2e_log "EXIT pressed, exit status 0"
