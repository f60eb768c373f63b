# What the end-to-end tests know of the game: its titles and texts, the
# screens of the questions with their right options and first focus, and how
# to play through it. Controls are clicked where the running game has them,
# as the copy probe reports. Source it after lib.sh.

QUIZ_FRAME_CAPTION="Tamblewick Quiz 2002 - ver1.00"
QUIZ_WELCOME="Welcome to  Tamblewick Quiz 2002, created by Velmirand"
QUIZ_GREAT="Great Answer!"

# Question N is on screen QUIZ_SCREEN[N], with the right option QUIZ_RIGHT[N].
QUIZ_SCREEN=(- Form1 Form2 Form3 Form4 Form5 Form6 Form7 Form8 Form9 Form10 Form17 Form18)
QUIZ_RIGHT=(- 4 3 2 4 2 1 3 2 4 1 1 4)

# Per question: the control that has the focus when its screen opens.
QUIZ_FIRST_FOCUS=(- Option1 Option1 Command1 Option1 Option1 Option1 Option1 Option1 Option2 Option2 Option1 Option2)

# quiz_click QUESTION CONTROL: clicks the centre of CONTROL of the question's
# screen, read last, where the copy probe reports it; an option's whole box
# takes the click, blank or not.
quiz_click() {
    [ "$SCREEN_NAME" = "${QUIZ_SCREEN[$1]}" ] || e2e_fail "question $1 is not on the screen read last, $SCREEN_NAME"
    e2e_click_control "$2"
}

# quiz_start PROGRAM NAME: starts X, the window manager and the game, closes
# the welcome box, waits out the loading, types NAME at the prompt and sets
# QUIZ_FRAME once question 1 is in front.
quiz_start() {
    e2e_start_x
    e2e_start_wm
    e2e_start_program "$1"
    e2e_answer_box "$QUIZ_WELCOME" "OK   " Return
    QUIZ_FRAME=$(e2e_wait_window "$QUIZ_FRAME_CAPTION - [Loading...]" 5)
    local prompt
    prompt=$(e2e_wait_window "$E2E_BOX_TITLE" 15)
    e2e_focus "$prompt"
    xdotool type --delay 10 "$2"
    e2e_key "$prompt" Return
    e2e_wait_unmapped "$prompt" 5
    quiz_wait_question 1
    e2e_log "question 1 in front"
}

# quiz_wait_question N: waits until question N is in front, under its caption
# in the frame's title, shows its number and the score so far with the focus
# on its first control, and reads it.
quiz_wait_question() {
    e2e_wait_screen "$QUIZ_FRAME" "${QUIZ_SCREEN[$1]}" 5
    local caption="Tamblewick Quiz"
    [ "$1" -le 10 ] || caption="Tamblewick Quiz 2002"
    e2e_wait_title "$QUIZ_FRAME" "$QUIZ_FRAME_CAPTION - [$caption]" 5
    [[ ${CONTROL_TEXT[Label2]} == "$1. "* ]] || e2e_fail "question $1 asks '${CONTROL_TEXT[Label2]}'"
    [ "${CONTROL_TEXT[Label5]}" = $((10 * ($1 - 1))) ] || e2e_fail "question $1 shows the score '${CONTROL_TEXT[Label5]}'"
    local first=${QUIZ_FIRST_FOCUS[$1]}
    e2e_control_is "$first" focus || e2e_fail "question $1 opens without the focus on $first: ${CONTROL_STATES[$first]}"
}

# quiz_pick N OPTION: clicks option OPTION (1 to 4) of question N, in front,
# and checks that it is picked.
quiz_pick() {
    quiz_click "$1" "Option$2"
    local deadline=$(($(e2e_now_ms) + 5000))
    until e2e_read_screen "$QUIZ_FRAME" && e2e_control_is "Option$2" checked; do
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "option $2 of question $1 is not picked after a click: ${CONTROL_STATES[Option$2]}"
        sleep "$E2E_POLL"
    done
}

# quiz_answer_right N: picks the right option of question N, in front, and
# presses Answer; "Great Answer!" shows and, after OK, the next screen.
quiz_answer_right() {
    quiz_pick "$1" "${QUIZ_RIGHT[$1]}"
    quiz_click "$1" Command1
    e2e_answer_box "$QUIZ_GREAT" "OK   " Return
}

# quiz_use_aid N COMMAND QUESTION [REPLY]: clicks the aid button COMMAND of
# question N, checks the box asks QUESTION and says Yes with Enter, its
# default button; then expects REPLY, if given, in a box of its own.
quiz_use_aid() {
    quiz_click "$1" "$2"
    e2e_answer_box "$3" "Yes   No   " Return
    [ -z "${4:-}" ] || e2e_answer_box "$4" "OK   " Return
}

# quiz_double_click_prize: double-clicks the picture in front, as a player
# who has looked at it does: well after the double-click that opened it, so
# that the game takes this one as a double-click of its own.
quiz_double_click_prize() {
    sleep 0.6
    e2e_click_twips "$QUIZ_FRAME" 0 0 1500 1500 2
}
