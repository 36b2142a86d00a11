#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Speed 16 is real: a game recorded here, at as many frames a second as this
# machine draws, plays back at speed 16 in about a sixteenth of its game
# time, since only the frames the display can show are drawn. And the end
# waits: a jump onto a last frame stays paused on its picture, in the golden
# demo until Space plays the end text; Left goes back from the end text into
# the game, and the playback, left to run, ends as recorded.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
GOLDEN=${GOLDEN:?the golden demo}

now_ms() {
  date +%s%3N
}

# Per cent of the screen that is near black: the end text's screen is almost all.
screen_black() {
  import -window root "$WORK/screen.png"
  black_percent "$WORK/screen.png" "$(image_size "$WORK/screen.png")+0+0"
}

# About 8 s of a game, recorded.
GAME_OPTIONS="--record $WORK/run.demo" start_game "$DATA" >"$WORK/recorded.out"
hold F4 0.5
hold w 3
hold a 2
hold w 2
quit_game
recorded=$(grep '^demo: ' "$WORK/recorded.out")

# From 1 s: paused at the first picture, sped up to 16, then let go.
length_ms=$("$DEMO_TIMES" length "$WORK/run.demo")
first=$("$DEMO_TIMES" frame "$WORK/run.demo" 1000)
GAME_OPTIONS="--play $WORK/run.demo --from 1 --screenshots-at $first" start_game >"$WORK/played.out"
wait_file "$WORK/ScreenShot-$first.bmp" 30
xdotool key space
for _ in 1 2 3 4; do
  xdotool key Up
done
sleep 0.5
started=$(now_ms)
xdotool key space
wait_exit 60
took=$(($(now_ms) - started))
[ "$EXIT_CODE" = 0 ] || fail "the playback at speed 16 ended with code $EXIT_CODE"
[ "$(grep '^demo: ' "$WORK/played.out")" = "$recorded" ] ||
  fail "the playback at speed 16 ended with '$(grep '^demo: ' "$WORK/played.out")', the recording with '$recorded'"
# At most the game time left over 12 (2.5 s for 30 s), and EXIT_BOUND_MS for
# the program to end.
limit=$(((length_ms - 1000) / 12 + ${EXIT_BOUND_MS:-500}))
echo "speed 16: $((length_ms - 1000)) ms of game in $took ms (at most $limit)"
[ "$took" -le "$limit" ] || fail "$((length_ms - 1000)) ms of game took $took ms at speed 16, more than $limit ms"

# A game that ended by Escape has no end text: a jump onto its last frame
# waits there too, and Space ends the playback as recorded.
rm -f "$WORK"/ScreenShot-*.bmp
last=$("$DEMO_TIMES" frame "$WORK/run.demo" "$length_ms")
from_ms=$(((length_ms - 3000) / 100 * 100))
shown=$("$DEMO_TIMES" frame "$WORK/run.demo" "$from_ms")
GAME_OPTIONS="--play $WORK/run.demo --from $((from_ms / 1000)).$((from_ms % 1000 / 100)) --screenshots-at $shown,$last" \
  start_game >"$WORK/quit.out"
wait_file "$WORK/ScreenShot-$shown.bmp" 30
xdotool key Right
wait_file "$WORK/ScreenShot-$last.bmp" 10
sleep 1.5
game_ended && fail "the playback of a game quit ended after a jump onto its last frame"
xdotool key space
wait_exit 10
[ "$(grep '^demo: ' "$WORK/quit.out")" = "$recorded" ] ||
  fail "the playback left from its last frame ended with '$(grep '^demo: ' "$WORK/quit.out")', the recording with '$recorded'"

if [ "${CONFIGURATION:-current}" != current ]; then
  echo "the golden demo plays only in the current configuration: no end to wait at"
  exit 0
fi
read -r from_40 last < <("$DEMO_TIMES" frame "$GOLDEN" 40000 100000 | xargs)
rm -f "$WORK"/ScreenShot-*.bmp
GAME_OPTIONS="--play $GOLDEN --from 40 --screenshots-at $from_40,$last" start_game >"$WORK/golden.out"
wait_file "$WORK/ScreenShot-$from_40.bmp" 30
xdotool key Right
wait_file "$WORK/ScreenShot-$last.bmp" 10
# The end text would have scrolled half the screen by now.
sleep 2
game_ended && fail "the playback ended after a jump onto its last frame"
black=$(screen_black)
[ "$black" -lt 50 ] || fail "after a jump onto the last frame the screen is $black% black, not the frame's picture"
cp "$WORK/screen.png" "$WORK/landed.png"
xdotool key space
sleep 1.5
black=$(screen_black)
[ "$black" -ge 85 ] || fail "Space on the last frame did not play the end text: the screen is $black% black"
xdotool key Left
sleep 1.5
game_ended && fail "Left in the end text ended the playback"
black=$(screen_black)
[ "$black" -lt 50 ] || fail "Left in the end text did not go back into the game: the screen is $black% black"
for _ in 1 2 3 4; do
  xdotool key Up
done
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "the golden playback ended with code $EXIT_CODE"
summary=$(grep '^demo: ' "$WORK/golden.out" || true)
[ "$summary" = 'demo: score 1, lost, 388 frames, game time 49.858 s' ] ||
  fail "after going back from its end the playback ended with '$summary', not as recorded"
if [ -n "${SCREENSHOT_DIR:-}" ]; then
  mkdir -p "$SCREENSHOT_DIR"
  cp "$WORK/landed.png" "$SCREENSHOT_DIR/landed_before_the_end.png"
fi
echo "demo speed and end e2e: all passed"
