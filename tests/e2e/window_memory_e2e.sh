#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Re-creating the window a hundred times (F1 through the resolutions) makes
# every texture, pixel block and display list again each time; the old ones
# must go, so the game's resident memory stays flat.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}

resident_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"
}

start_game "$DATA"
hold F1
answer_box "Project Morvath Error" Return  # the smaller modes are shown windowed
for round in $(seq 2 100); do
  sleep 0.5
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
  [ "$round" = 20 ] && warmed=$(resident_kb)
  hold F1 0.15
done
sleep 1
after=$(resident_kb)
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"
growth=$((after - warmed))
echo "resident memory after 20 openings: $warmed kB, after 100: $after kB"
# The art alone takes over a megabyte per opening; allow well under that.
[ "$growth" -lt 16384 ] || fail "resident memory grew by $growth kB over 80 re-creations"
echo "window memory e2e: all passed"
