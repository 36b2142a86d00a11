#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game natively on Wayland, in a headless sway whose output offers only
# the starting mode: it starts full screen with its textures, F4 starts a
# game, F1 gives 640 x 480 (SDL emulates the mode in a full-screen window),
# 16-bit colour (F2), which Wayland never offers, is answered by the box
# fallback with a window, and Escape ends with code 0. Pointer motion cannot
# be sent to sway from here; mouse look is left to the tests under X.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
START_MODE=${START_MODE:-1680x1050}

start_sway "$START_MODE"
# SDL shows boxes on Wayland with zenity only; an empty PATH hides it
# wherever it is installed, as on a fresh machine.
mkdir "$WORK/no-programs"
GAME_PATH=$WORK/no-programs

start_game "$DATA"
[ "$(window_field "$GAME_WINDOW" shell)" = xdg_shell ] || fail "the game did not open a Wayland window"
[ "$(window_field "$GAME_WINDOW" fullscreen_mode)" = 1 ] || fail "the game did not start full screen"
sleep 2
screenshot start
[ "$(image_size "$WORK/start.bmp")" = "$START_MODE" ] || fail "the screenshot is $(image_size "$WORK/start.bmp"), not $START_MODE"
W=${START_MODE%x*}
H=${START_MODE#*x}
# Without their textures the sky and the grass would be flat white or grey.
read -r r g b <<<"$(mean_rgb "$WORK/start.bmp" "${W}x$((H / 4))+0+0")"
[ "$b" -gt $((r + 40)) ] || fail "no sky at the top: $r $g $b"
read -r r g b <<<"$(mean_rgb "$WORK/start.bmp" "$((W / 5))x$((H / 14))+0+$((H * 92 / 100))")"
[ "$g" -gt $((r + 30)) ] && [ "$g" -gt "$b" ] || fail "no grass at the bottom left: $r $g $b"
text=$(black_percent "$WORK/start.bmp" 352x32+320+730)
[ "$text" -ge 5 ] || fail "no 'Press [F4] for a new game' text ($text% black)"

# A ball can reach a player who stands still within seconds of F4, and the
# end text then takes no keys: F8 follows F4 at once.
rm -f "$WORK/ScreenShot.bmp"
press_in_turn F4 F8
keep_screenshot playing
text=$(black_percent "$WORK/playing.bmp" 352x32+320+730)
[ "$text" -le 2 ] || fail "the new-game hint still shows after F4 ($text% black)"
score=$(black_percent "$WORK/playing.bmp" 110x32+0+10)
[ "$score" -ge 5 ] || fail "no score line after F4 ($score% black)"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"

# From the start mode F1 steps to 640 x 480 in either configuration.
start_game "$DATA"
hold F1
reopened
[ "$(window_field "$GAME_WINDOW" fullscreen_mode)" = 1 ] || fail "F1 left full screen"
screenshot small
[ "$(image_size "$WORK/small.bmp")" = 640x480 ] || fail "F1 gave a $(image_size "$WORK/small.bmp") screenshot, not 640x480"
# A 54-byte header and three bytes a pixel, rows already 4-byte aligned.
[ "$(stat -c %s "$WORK/small.bmp")" = 921654 ] || fail "the 640x480 screenshot has $(stat -c %s "$WORK/small.bmp") bytes, not 921654"

hold F2
reopened
grep -q "^Project Morvath Error: The Requested FullScreen Mode Is Not Supported" "$WORK/game.err" ||
  fail "F2 did not ask for the windowed mode"
grep -q "could not be shown.*Taken as Yes" "$WORK/game.err" || fail "the unshown question is not told"
[ "$(window_field "$GAME_WINDOW" fullscreen_mode)" = 0 ] || fail "the fallback's answer did not give a window"
[ "$(window_field "$GAME_WINDOW" size)" = 640x480 ] || fail "the window is $(window_field "$GAME_WINDOW" size), not 640x480"
screenshot windowed
[ "$(image_size "$WORK/windowed.bmp")" = 640x480 ] || fail "the windowed screenshot is $(image_size "$WORK/windowed.bmp")"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"
echo "wayland e2e: all passed"
