#!/usr/bin/env bash
# The game window as a player meets it: full screen at start, Escape and the
# window's close button end with code 0, and F1/F2/F3 re-open the window in
# the next mode, asking first where the display does not offer it.
source "$(dirname "$0")/lib.sh"
CLOSE_REQUEST=${CLOSE_REQUEST:?path to send_close_request}

# The test display offers only the starting mode: 1680 x 1050, or 1024 x 768
# in the 1.0 release, where F1 goes 1024 -> 640 -> 800 -> 1024.
START=${START_MODE:-1680x1050}

start_game
[ "$(geometry)" = "$START" ] || fail "starts at $(geometry), not $START"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape did not end with code 0"

start_game
"$CLOSE_REQUEST" "$GAME_WINDOW"
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "closing the window did not end with code 0"

start_game
press F1
answer_box "Project Morvath Error" Return
reopened
[ "$(geometry)" = 640x480 ] || fail "F1 gave $(geometry), not 640x480"
press F1
reopened
[ "$(geometry)" = 800x600 ] || fail "second F1 gave $(geometry), not 800x600"
press F2
reopened
[ "$(geometry)" = 800x600 ] || fail "F2 changed the size to $(geometry)"
press F3
answer_box "Project Morvath Error" Escape
answer_box "ERROR" Return
wait_exit 30
[ "$EXIT_CODE" != 0 ] || fail "refusing the windowed fallback must end the game with a failure code"
echo "window e2e: all passed"
