#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game window as a player meets it: full screen at start, Escape and the
# window's close button end with code 0, and F1/F2/F3 re-open the window in
# the next mode, asking first where the display does not offer it.
source "$(dirname "$0")/lib.sh"
CLOSE_REQUEST=${CLOSE_REQUEST:?path to send_close_request}

# The test display offers only the starting mode: 1680 x 1050, or 1024 x 768
# in the optimised configuration, where F1 goes 1024 -> 640 -> 800 -> 1024.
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
# The windowed window has no fixed size, and the scene follows a resize: the
# screenshot, taken from the view, has the new size and the scene reaches its
# far corner.
if xprop -id "$GAME_WINDOW" WM_NORMAL_HINTS | grep -q "maximum size"; then
  fail "the windowed window cannot be resized: $(xprop -id "$GAME_WINDOW" WM_NORMAL_HINTS)"
fi
xdotool windowsize "$GAME_WINDOW" 720 560
sleep 1
[ "$(geometry)" = 720x560 ] || fail "the window was not resized to 720x560 but to $(geometry)"
screenshot resized
[ "$(image_size "$WORK/resized.bmp")" = 720x560 ] \
  || fail "after a resize to 720x560 the view is $(image_size "$WORK/resized.bmp")"
# The old 640 x 480 view ended short of this corner, which then kept the
# black of the clear; the scene puts sky there (white without art, which the
# game may find beside the program).
read -r r g b <<<"$(mean_rgb "$WORK/resized.bmp" 80x80+640+0)"
[ $((r + g + b)) -gt 300 ] || fail "the scene does not reach the resized window's corner: $r $g $b"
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
