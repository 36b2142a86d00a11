#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The viewer's time bar and jumps in a playback of the golden demo: paused,
# ] jumps straight to the frame of its one point, and a click on the bar's
# line, or a drag from it, seeks to the frame of the time under the pointer
# (a drag follows it off the bar); each picture is,
# byte for byte, the one an unbroken playback's --screenshots-at writes of
# that frame (which also shows no bar is in a picture).
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
GOLDEN=${GOLDEN:?the golden demo}

golden_demo_plays_here "nothing to jump in"

# The golden demo's one point is scored in frame 286 (test_app_gl finds it);
# its game time is 49.858 s.
POINT=286
WHOLE_MS=49858

# Where a click lands: a quarter along the line, which runs 8 pixels in
# from either side, 49 pixels above the bottom of a view at text scale 1
# (the test display's 1680 x 1050 desktop); a drag from there ends half
# along, off the bar.
launch_in bar --play "$GOLDEN" --screenshots-at 0
GAME_WINDOW=$(wait_window "Vantrel 1.0")
wait_file "$WORK/bar/ScreenShot-0.bmp" 30
read -r WIDTH HEIGHT < <(xwininfo -id "$GAME_WINDOW" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
LINE=$((WIDTH - 16))
X=$((8 + (LINE - 1) / 4))
Y=$((HEIGHT - 49))
# The frame at the time under column $1.
frame_under() {
  "$DEMO_TIMES" frame "$GOLDEN" $(((2 * ($1 - 8) * WHOLE_MS + LINE - 1) / (2 * (LINE - 1))))
}
CLICKED=$(frame_under "$X")
DRAG_X=$((8 + (LINE - 1) / 2))
DRAGGED=$(frame_under "$DRAG_X")
kill "$GAME_PID"
ended_with 0 bar

launch_in whole --timedemo "$GOLDEN" --screenshots-at "$POINT,$CLICKED,$DRAGGED"
ended_with 0 whole

rm -f "$WORK/bar/"*.bmp
launch_in bar --play "$GOLDEN" --screenshots-at "1,$((POINT - 1)),$POINT,$CLICKED,$DRAGGED"
GAME_WINDOW=$(wait_window "Vantrel 1.0")
wait_file "$WORK/bar/ScreenShot-1.bmp" 30
xdotool key space
sleep 0.5
xdotool key bracketright
wait_file "$WORK/bar/ScreenShot-$POINT.bmp" 10
[ ! -e "$WORK/bar/ScreenShot-$((POINT - 1)).bmp" ] || fail "] played up to the point instead of jumping to it"
cmp -s "$WORK/bar/ScreenShot-$POINT.bmp" "$WORK/whole/ScreenShot-$POINT.bmp" ||
  fail "] showed frame $POINT otherwise than an unbroken playback"

xdotool mousemove --window "$GAME_WINDOW" "$X" "$Y" click 1
wait_file "$WORK/bar/ScreenShot-$CLICKED.bmp" 10
cmp -s "$WORK/bar/ScreenShot-$CLICKED.bmp" "$WORK/whole/ScreenShot-$CLICKED.bmp" ||
  fail "a click on the bar showed frame $CLICKED otherwise than an unbroken playback"
xdotool mousedown 1 mousemove --window "$GAME_WINDOW" "$DRAG_X" 100
wait_file "$WORK/bar/ScreenShot-$DRAGGED.bmp" 10
xdotool mouseup 1
cmp -s "$WORK/bar/ScreenShot-$DRAGGED.bmp" "$WORK/whole/ScreenShot-$DRAGGED.bmp" ||
  fail "a drag along the bar showed frame $DRAGGED otherwise than an unbroken playback"
xdotool key Escape
ended_with 0 bar
echo "demo bar e2e: all passed (in $WIDTH x $HEIGHT a click at $X, $Y: frame $CLICKED; dragged to $DRAG_X: frame $DRAGGED)"
