#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# No box outwaits a request to close the game, and no playback waits at one.
# In play, SIGTERM or the game window's close button ends a box that is up
# at once (taken as Yes or OK) and the game ends as they end it. A playback
# that meets a box the demo holds no answer to shows none: it ends out of
# step, in one line that names the box, with code 1; a video's making too.
source "$(dirname "$0")/lib.sh"

DATA=${DATA:?folder with the generated art/ and sounds/}
CLOSE_REQUEST=${CLOSE_REQUEST:?path to send_close_request}
GOLDEN=$(cd "$(dirname "$0")/../data" && pwd)/golden.demo
mkdir -p "$WORK/broken"
cp -r "$DATA/art" "$DATA/sounds" "$WORK/broken/"
broken_bitmaps "$WORK/broken/art"

# The box titled $1 has ended the game within 2 s of what ended it, with
# code 0 and no box left behind, and standard error told it gave way.
gave_way() {
  wait_exit 2
  [ "$EXIT_CODE" = 0 ] || fail "after the '$1' box gave way the game ended with code $EXIT_CODE"
  ! window_shown "$1" || fail "the '$1' box outlived the game"
  grep -q "^(The box gave way to a request to close the game. Taken as $2.)$" "$WORK/game.err" \
    || fail "standard error does not tell that the '$1' box gave way"
}

# F1 asks for a full-screen mode this display does not offer.
start_game
press F1
wait_window "Project Morvath Error" >/dev/null
sleep 0.5
kill -TERM "$GAME_PID"
gave_way "Project Morvath Error" Yes

start_game "$WORK/broken"
wait_window "Error" >/dev/null
sleep 0.5
"$CLOSE_REQUEST" "$GAME_WINDOW"
gave_way "Error" OK

golden_demo_plays_here "the playback cases are skipped"
# Options, and the box the playback meets as it starts. A video's making
# tries no box either, though a display is there to try one on.
while IFS='|' read -r options box; do
  read -r -a words <<<"$options"
  code=0
  (cd "$WORK" && timeout 20 "$GAME" "${words[@]}" >/dev/null 2>"$WORK/played.err") || code=$?
  [ "$code" = 1 ] || fail "$options: ended with code $code, not 1 at once"
  expected="vantrel: $GOLDEN: the playback went out of step at frame 0: the game $box where the demo holds a clock reading"
  [ "$(tail -n 1 "$WORK/played.err")" = "$expected" ] && ! grep -q "box could not be shown" "$WORK/played.err" \
    || fail "$options: the last line is not the box's: $(cat "$WORK/played.err")"
done <<LIST
--timedemo $GOLDEN --resolution 640x480|asked for the answer to the box "Project Morvath Error: The Requested FullScreen Mode Is Not Supported By Your Video Card. Use Windowed Mode Instead?"
--timedemo $GOLDEN --data $WORK/broken|showed the box "Error: Unknown DIB file format."
--play $GOLDEN --video $WORK/broken.mkv --data $WORK/broken|showed the box "Error: Unknown DIB file format."
LIST
[ ! -e "$WORK/broken.mkv" ] || fail "the video that met a box was left behind"
echo "boxes give way e2e: all passed"
