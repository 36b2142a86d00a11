#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# --resolution desktop on screens of sizes no row of the table has: full
# screen at the screen's size with no question, the crosshair at the view's
# centre and every text inside the picture, and F1 stepping through the
# table and back to the desktop's size. A game recorded at one desktop's size
# plays back alike at another's with --resolution desktop; without it the
# playback opens in the usual mode and is refused at its start, as a
# recording from any other size than the playback's.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
START_MODE=${START_MODE:-1680x1050}
if [ "$START_MODE" = 1024x768 ]; then ROWS="640x480 800x600 1024x768"; else ROWS="640x480 800x600 1024x768 1680x1050"; fi

# Fails unless region $2 of picture $1 holds text (near-black pixels), named $3.
text_in() {
  local black
  black=$(black_percent "$1" "$2")
  [ "$black" -ge 5 ] || fail "no $3 at $2 of $1 ($black% black)"
}

for SCREEN in 1920x1080 1366x768; do
  own_display -screen 0 "${SCREEN}x24"
  W=${SCREEN%x*}
  H=${SCREEN#*x}
  # The option on the first screen, the setting on the second.
  if [ "$SCREEN" = 1920x1080 ]; then
    options="--resolution desktop --record $WORK/desktop.demo"
  else
    options=
    mkdir -p "$XDG_CONFIG_HOME/vantrel"
    printf '[display]\nresolution = desktop\n' >"$XDG_CONFIG_HOME/vantrel/settings.ini"
  fi
  GAME_OPTIONS=$options start_game "$DATA" >"$WORK/game-$SCREEN.out"
  [ "$(geometry)" = "$SCREEN" ] || fail "'$options' opened at $(geometry) on a $SCREEN screen"
  # F4 is held from here on: it relaunches every ball each frame, so none
  # reaches the player standing still. Balls fly by the clock, and under load
  # the steps through the table below take long enough for one to end the
  # game (and the run, with code 0) before Escape.
  xdotool keydown "$(key_code F4)"
  sleep 1.2
  screenshot "desktop-$SCREEN"
  shot=$WORK/desktop-$SCREEN.bmp
  [ "$(image_size "$shot")" = "$SCREEN" ] || fail "the picture is $(image_size "$shot"), not $SCREEN"
  # The crosshair's glyph within a few pixels of the centre, the score at the
  # top left, the song hints just above the bottom edge.
  text_in "$shot" "24x24+$((W / 2 - 12))+$((H / 2 - 12))" "crosshair"
  text_in "$shot" 110x32+0+10 "score"
  text_in "$shot" "350x32+0+$((H - 38))" "last-song hint"
  text_in "$shot" "350x32+0+$((H - 68))" "first-song hint"

  if [ "$SCREEN" = 1920x1080 ]; then
    # The table's rows are not offered by this screen: the first asks, and
    # after the Yes the game stays windowed through the table and back.
    press F1
    answer_box "Project Morvath Error" Return
    reopened
    WINDOW_SIZE=$(geometry)
    [ "$WINDOW_SIZE" = 640x480 ] || fail "F1 at the desktop's size gave $WINDOW_SIZE, not 640x480"
    for row in ${ROWS#640x480 }; do
      next_resolution
      [ "$WINDOW_SIZE" = "$row" ] || fail "F1 gave $WINDOW_SIZE, not $row"
    done
    next_resolution
    [ "$WINDOW_SIZE" = "$SCREEN" ] || fail "F1 after the last row gave $WINDOW_SIZE, not the desktop's $SCREEN"
    # Back to full screen at the desktop's size: nothing to ask.
    press F3
    reopened
    [ "$(geometry)" = "$SCREEN" ] || fail "F3 at the desktop's size gave $(geometry)"
  fi
  quit_game
  xdotool keyup "$(key_code F4)"
  [ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE on the $SCREEN screen"
  asked=$(grep -c "FullScreen Mode Is Not Supported" "$WORK/game.err" || true)
  expected=0
  [ "$SCREEN" = 1366x768 ] || expected=1  # the one F1 to 640 x 480
  [ "$asked" = "$expected" ] || fail "asked about full screen $asked times on the $SCREEN screen"
  if [ "$SCREEN" = 1366x768 ]; then
    recorded=$(grep '^demo: ' "$WORK/game-1920x1080.out" || true)
    [ -n "$recorded" ] || fail "the recording at 1920 x 1080 printed no summary"
    # Escape ended it, not a ball: the whole run was played in a live game.
    [[ $recorded =~ ^demo:\ score\ [0-9]+,\ quit, ]] || fail "the game at 1920 x 1080 did not end by Escape: $recorded"
    code=0
    (cd "$WORK" && "$GAME" --resolution desktop --timedemo desktop.demo >played.out 2>played.err) || code=$?
    [ "$code" = 0 ] && [ "$(grep '^demo: ' "$WORK/played.out")" = "$recorded" ] ||
      fail "played back at 1366 x 768 with code $code: $(cat "$WORK/played.out" "$WORK/played.err"), recorded: $recorded"
    code=0
    (cd "$WORK" && "$GAME" --timedemo desktop.demo >played.out 2>played.err) || code=$?
    [ "$code" != 0 ] && grep -q "out of step at frame 0: the game asked for the answer to the box" "$WORK/played.err" ||
      fail "played back without --resolution desktop with code $code: $(cat "$WORK/played.err")"
  fi
  kill "$OWN_DISPLAY_PID"
  wait "$OWN_DISPLAY_PID" 2>/dev/null || true
  OWN_DISPLAY_PID=
done
