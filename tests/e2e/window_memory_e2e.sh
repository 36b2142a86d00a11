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
WINDOW_SIZE=$(geometry)
sizes=$WINDOW_SIZE
answer_box_after F1 "Project Morvath Error" Return  # the smaller modes are shown windowed
wait_resized
sizes+=$'\n'$WINDOW_SIZE
# Each round's F1 must re-create the window: its size changes every time.
for round in $(seq 2 100); do
  if [ "$round" = 20 ]; then
    sleep 1
    warmed=$(resident_kb)
  fi
  next_resolution
  sizes+=$'\n'$WINDOW_SIZE
done
sleep 1
after=$(resident_kb)
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"
growth=$((after - warmed))
distinct=$(sort -u <<<"$sizes" | wc -l)
[ "$distinct" -ge 3 ] || fail "F1 went through only $distinct window sizes: $(sort -u <<<"$sizes" | xargs)"
echo "resident memory after 20 openings: $warmed kB, after 100: $after kB"
# The art alone takes over a megabyte per opening; allow well under that.
[ "$growth" -lt 16384 ] || fail "resident memory grew by $growth kB over 80 re-creations"
echo "window memory e2e: all passed"
