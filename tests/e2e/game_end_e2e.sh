#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Standing still after F4: sooner or later a ball reaches the player, the
# sound stops, the end text scrolls by on a black screen for its full length,
# and the program ends with code 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tone_sounds.sh"
DATA=${DATA:?folder with the generated art/}

mkdir -p "$WORK/game"
cp -r "$DATA/art" "$WORK/game/"
make_tone_sounds "$WORK/game"
capture_sound
start_game "$WORK/game"
hold F4 1  # long enough for a slow frame to see it

# Watch the screen as it is shown until the game ends; keep a picture of the
# scroller: a black screen with the coloured end text on it.
scroller_seen=no
for _ in $(seq 600); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  import -window root "$WORK/screen.png" 2>/dev/null || true
  if [ -s "$WORK/screen.png" ]; then
    black=$(black_percent "$WORK/screen.png" "$(image_size "$WORK/screen.png")+0+0")
    if [ "$black" -ge 90 ] && [ "$black" -le 99 ]; then
      scroller_seen=yes
      cp "$WORK/screen.png" "$WORK/scroller.png"
    fi
  fi
  sleep 0.3
done
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "the end of the game ended with code $EXIT_CODE"
[ "$scroller_seen" = yes ] || fail "no end text was seen scrolling"
if [ -n "${SCREENSHOT_DIR:-}" ]; then
  mkdir -p "$SCREENSHOT_DIR"
  cp "$WORK/scroller.png" "$SCREENSHOT_DIR/scroller.png"
fi

# The scroller moves one pixel per 3 ms at most over 1180 pixels: at least
# 3.5 s of silence close the capture.
length=$(capture_length)
quiet_from=$(awk -v l="$length" 'BEGIN { print l - 3.4 }')
level=$(rms_level "$quiet_from" 3.4)
expect_number "$level" "the sound level during the end text"
awk -v l="$level" 'BEGIN { exit !(l < 0.002) }' || fail "sound went on during the end text (RMS $level)"
tone_heard $SONG0_HZ 0 "$quiet_from" || fail "the song never played"
echo "game end e2e: all passed"
