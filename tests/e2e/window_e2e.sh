#!/usr/bin/env bash
# The game window as a player meets it: full screen at start, Escape and the
# window's close button end with code 0, and F1/F2/F3 re-open the window in
# the next mode, asking first where the display does not offer it.
source "$(dirname "$0")/lib.sh"
CLOSE_REQUEST=${CLOSE_REQUEST:?path to send_close_request}

geometry() {
  xwininfo -id "$GAME_WINDOW" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'
}

# The re-created window may reuse the old one's id: give the change time first.
reopened() {
  sleep 1
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
}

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

# --windowed starts as F3 leaves the game: the next mode, which the display
# does not offer, opens as a window without asking about full screen.
GAME_OPTIONS=--windowed start_game
[ "$(geometry)" = "$START" ] || fail "--windowed starts at $(geometry), not $START"
press F1
reopened
[ "$(geometry)" = 640x480 ] || fail "F1 after --windowed gave $(geometry), not 640x480"
[ -z "$(window_id "Project Morvath Error")" ] || fail "--windowed still asked for full screen"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape after --windowed did not end with code 0"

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
