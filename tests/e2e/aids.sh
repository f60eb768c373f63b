#!/usr/bin/env bash
# A player turns down 50:50 once, then takes it on question 1, the audience
# poll on question 2 and the phone on question 3; each used aid's button is
# gone from then on, the others stay; Exit on question 5 ends the game.
# Usage: aids.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quiz.sh"

program=$1
e2e_init "$2"

# expect_controls STATE CONTROL...: on the screen read last.
expect_controls() {
    local state=$1 control
    shift
    for control; do
        e2e_control_is "$control" "$state" ||
            e2e_fail "$SCREEN_NAME shows $control as ${CONTROL_STATES[$control]}, not $state"
    done
}

quiz_start "$program" Maudie

# No, by its accelerator, leaves everything as it was.
quiz_click 1 Command2
e2e_answer_box "Do you want to use 50:50?" "Yes   No   " n
e2e_read_screen "$QUIZ_FRAME"
expect_controls shown Option1 Option2 Option3 Option4 Command2 Command3 Command4

# 50:50 takes away Baker and Lamplighter.
quiz_use_aid 1 Command2 "Do you want to use 50:50?"
e2e_read_screen "$QUIZ_FRAME"
expect_controls hidden Option1 Option2 Command2
expect_controls shown Option3 Option4 Command3 Command4
e2e_screenshot aids-question1-after-5050
quiz_answer_right 1

quiz_wait_question 2
expect_controls hidden Command2
expect_controls shown Option1 Option2 Option3 Option4 Command3 Command4
quiz_use_aid 2 Command3 "Do you want to use audience poll?" "A: 25% B:25% C:25% D:25%"
e2e_read_screen "$QUIZ_FRAME"
expect_controls hidden Command2 Command3
expect_controls shown Command4
quiz_answer_right 2

quiz_wait_question 3
expect_controls hidden Command2 Command3
expect_controls shown Command4
quiz_use_aid 3 Command4 "Do you want to phone a friend?" "Not available in this version.."
e2e_read_screen "$QUIZ_FRAME"
expect_controls hidden Command2 Command3 Command4
quiz_answer_right 3
e2e_log "all three aids used"

for question in 4 5; do
    quiz_wait_question "$question"
    expect_controls hidden Command2 Command3 Command4
    expect_controls shown Option1 Option2 Option3 Option4 Command1 Command7
    [ "$question" -eq 5 ] || quiz_answer_right "$question"
done
e2e_screenshot aids-question5
quiz_click 5 Command7
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
e2e_log "Exit pressed, exit status 0"
