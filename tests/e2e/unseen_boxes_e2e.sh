#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# On an X server without core fonts SDL cannot draw a message box (nor can
# zenity stand in, here as on a fresh machine). Every box is then still told
# on standard error, and its answer is the one that lets the game go on:
# F1's windowed-mode question is taken as Yes, broken bitmaps' errors as OK.
source "$(dirname "$0")/lib.sh"

START=${START_MODE:-1680x1050}
unset WAYLAND_DISPLAY
# The game runs nothing from PATH; an empty one hides zenity wherever it is
# installed, as on a fresh machine.
mkdir -p "$WORK/no-programs"
GAME_PATH=$WORK/no-programs

# "built-ins" holds only the cursor font and "fixed": the fonts a box is
# drawn with are missing, as on a machine without xfonts-base.
own_display -fp built-ins -screen 0 "${START}x24"

start_game
press F1
# SDL 3 (under SDL 2's interface on newer systems) draws its boxes with any
# font the server has, the built-in one too: there, no X display lacks a box,
# and the unshown question is met on Wayland only (the Wayland test).
sleep 1
if window_shown "Project Morvath Error"; then
  answer_box "Project Morvath Error" Return
  quit_game
  echo "unseen boxes e2e: skipped, this SDL shows boxes on a display without core fonts"
  exit 77
fi
reopened
[ "$(geometry)" = 640x480 ] || fail "F1 gave $(geometry), not the 640x480 window Yes gives"
grep -q "^Project Morvath Error: The Requested FullScreen Mode Is Not Supported" "$WORK/game.err" \
  || fail "the windowed-mode question is not on standard error"
grep -q "could not be shown.*Taken as Yes" "$WORK/game.err" || fail "the unshown box is not told"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"

mkdir -p "$WORK/broken/art"
broken_bitmaps "$WORK/broken/art"
start_game "$WORK/broken"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "with broken bitmaps, Escape ended with code $EXIT_CODE"
errors=$(grep -c "^Error: " "$WORK/game.err" || true)
[ "$errors" = 3 ] || fail "expected the 3 broken bitmaps' errors on standard error, saw $errors"
[ "$(grep -c "could not be shown.*Taken as OK" "$WORK/game.err" || true)" = 3 ] \
  || fail "the 3 unshown error boxes are not told"
echo "unseen boxes e2e: all passed"
