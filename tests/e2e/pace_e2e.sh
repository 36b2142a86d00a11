#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A held W walks 60 units and a held E turns 60 degrees a second of game
# time on any display under the steady pace, and under auto wherever the
# display is not the 60 Hz one the game was made for; under the frame pace
# each goes a unit a frame, so it follows the display. At the steady pace
# every picture while walking shows the camera somewhere new. Displays of any rate are made by preloading
# display_clock, which also logs where the camera stood in each picture.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/}
DISPLAY_CLOCK=${DISPLAY_CLOCK:?the display clock library to preload}

# The share of pictures in log $1 that show the camera somewhere new while W
# is held (but the first and last fifth of a second): all of them when
# pictures between steps are drawn between the steps' places.
moving_share() {
  awk '
    NR > 1 { moved[NR] = ($2 != x || $3 != z); if (moved[NR]) { if (!first) first = $1; last = $1 } }
    { x = $2; z = $3; t[NR] = $1 }
    END {
      for (i = 2; i <= NR; i++) if (t[i] >= first + 0.2 && t[i] <= last - 0.2) { n++; m += moved[i] }
      printf "%.3f", n ? m / n : 0
    }' "$1"
}
# Rate in Hz (0: swaps wait for nothing), vsync, --pace, what a second of W
# walks in units and of E turns in degrees (a number, or "frames": a unit or
# a degree a picture, as many as the pictures) within a share $5, and, when
# given, the least share of the pictures while walking that must show the
# camera somewhere new.
check() {
  local hz=$1 vsync=$2 pace=$3 expected=$4 tolerance=$5 least=${6:-} log="$WORK/camera-$1-$2-$3.log"
  mkdir -p "$XDG_CONFIG_HOME/vantrel"
  printf '[display]\nvsync = %s\n' "$vsync" >"$XDG_CONFIG_HOME/vantrel/settings.ini"
  # In the checked build the sanitizer's runtime would come after the preloaded
  # clock and refuse to start; the clock replaces no call the sanitizer watches.
  GAME_OPTIONS="--windowed --pace $pace" DISPLAY_CLOCK_HZ=$hz DISPLAY_CLOCK_LOG=$log \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$DISPLAY_CLOCK start_game "$DATA"
  hold w 1.5
  hold e 1.5
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "$hz Hz, $pace: Escape ended with code $EXIT_CODE"
  local walked turned
  walked=($(per_second "$log" walked))
  turned=($(per_second "$log" turned))
  echo "$hz Hz, vsync $vsync, pace $pace: ${walked[0]} units a second (${walked[2]} a picture) at ${walked[1]}" \
    "pictures a second, ${turned[0]} degrees a second (${turned[2]} a picture) at ${turned[1]}"
  [ "${walked[0]}" != none ] || fail "$hz Hz, $pace: W walked nowhere"
  [ "${turned[0]}" != none ] || fail "$hz Hz, $pace: E turned nowhere"
  if [ -n "$least" ]; then
    local share
    share=$(moving_share "$log")
    echo "  of the pictures while walking, $share show the camera somewhere new"
    awk -v s="$share" -v least="$least" 'BEGIN { exit !(s >= least) }' ||
      fail "$hz Hz, $pace: only $share of the pictures while walking moved, not $least"
  fi
  local way amount
  for way in walked turned; do
    [ "$way" = walked ] && amount=("${walked[@]}") || amount=("${turned[@]}")
    if [ "$expected" = frames ]; then
      # A step a frame: a unit or a degree in every picture the key moves,
      # however many pictures the machine manages.
      awk -v w="${amount[2]}" -v tolerance="$tolerance" 'BEGIN { exit !(w >= 1 - tolerance && w <= 1 + tolerance) }' ||
        fail "$hz Hz, vsync $vsync, pace $pace: $way ${amount[2]} a picture, not 1"
      continue
    fi
    awk -v w="${amount[0]}" -v e="$expected" -v tolerance="$tolerance" 'BEGIN { exit !(w >= e * (1 - tolerance) && w <= e * (1 + tolerance)) }' ||
      fail "$hz Hz, vsync $vsync, pace $pace: $way ${amount[0]} a second, not $expected"
  done
}

# One step a frame follows the pictures the machine managed to draw, which
# a loaded machine keeps short of the display's rate.
check 60 true auto frames 0.01
check 30 true auto 60 0.01
check 144 true steady 60 0.01 0.95
check 0 false auto 60 0.01
check 30 true frame frames 0.01
check 144 true frame frames 0.01
