#!/usr/bin/env bash
# A player answers question 1 right and question 2 wrong: the farewell box
# says goodbye, no further screen opens, and after OK the game is over.
# Usage: wronganswer.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quiz.sh"

program=$1
e2e_init "$2"

quiz_start "$program" Orrin
quiz_answer_right 1
quiz_wait_question 2
# "A cat" is wrong.
quiz_pick 2 1
quiz_click 2 Command1
e2e_wait_box 10
[ "$BOX_TEXT" = "Wrong Answer! See you next time with better knowledge" ] || e2e_fail "the farewell says '$BOX_TEXT'"
[ "$BOX_BUTTONS" = "OK   " ] || e2e_fail "the farewell has the buttons '$BOX_BUTTONS'"
e2e_screenshot wronganswer-farewell
[ "$(e2e_title "$QUIZ_FRAME")" = "$QUIZ_FRAME_CAPTION - [Tamblewick Quiz]" ] ||
    e2e_fail "the frame is titled '$(e2e_title "$QUIZ_FRAME")' behind the farewell"
e2e_key "$BOX_ID" Return
e2e_wait_exit 10
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
e2e_log "farewell closed, exit status 0"
