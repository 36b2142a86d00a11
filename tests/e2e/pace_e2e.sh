#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A held W walks 60 units a second of game time on any display under the
# steady pace, and under auto wherever the display is not the 60 Hz one the
# game was made for; under the frame pace it walks a unit a frame, so it
# follows the display. Displays of any rate are made by preloading
# display_clock, which also logs where the camera stood in each picture.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/}
DISPLAY_CLOCK=${DISPLAY_CLOCK:?the display clock library to preload}

# Units a second walked while W was held, fitted over the moving pictures
# of log $1 (but the first and last fifth of a second, where the key's
# press and release fall between pictures); and pictures a second.
walked_per_second() {
  awk '
    NR > 1 { d = sqrt(($2 - x) ^ 2 + ($3 - z) ^ 2); if (d > 0) { s += d; n++; ts[n] = $1; ss[n] = s } }
    { x = $2; z = $3 }
    END {
      for (i = 1; i <= n; i++) if (ts[i] >= ts[1] + 0.2 && ts[i] <= ts[n] - 0.2) {
        m++; st += ts[i]; sd += ss[i]; stt += ts[i] * ts[i]; std += ts[i] * ss[i]
      }
      if (m < 10) { print "none"; exit }
      printf "%.2f", (m * std - st * sd) / (m * stt - st * st)
    }' "$1"
}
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
pictures_per_second() {
  awk '$1 >= 1 && $1 <= 2 { n++ } END { print n }' "$1"
}

# Rate in Hz (0: swaps wait for nothing), vsync, --pace, what a second of W
# walks (a number, or "frames" for the pictures a second) within a share
# $5, and, when given, the least share of the pictures that must move.
check() {
  local hz=$1 vsync=$2 pace=$3 expected=$4 log="$WORK/camera-$1-$2-$3.log"
  mkdir -p "$XDG_CONFIG_HOME/vantrel"
  printf '[display]\nvsync = %s\n' "$vsync" >"$XDG_CONFIG_HOME/vantrel/settings.ini"
  # In the checked build the sanitizer's runtime would come after the preloaded
  # clock and refuse to start; the clock replaces no call the sanitizer watches.
  GAME_OPTIONS="--windowed --pace $pace" DISPLAY_CLOCK_HZ=$hz DISPLAY_CLOCK_LOG=$log \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$DISPLAY_CLOCK start_game "$DATA"
  hold w 1.5
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "$hz Hz, $pace: Escape ended with code $EXIT_CODE"
  local walked frames
  walked=$(walked_per_second "$log")
  frames=$(pictures_per_second "$log")
  echo "$hz Hz, vsync $vsync, pace $pace: $walked units a second, $frames pictures a second"
  [ "$walked" != none ] || fail "$hz Hz, $pace: W walked nowhere"
  if [ -n "${6:-}" ]; then
    local share
    share=$(moving_share "$log")
    echo "  of the pictures while walking, $share show the camera somewhere new"
    awk -v s="$share" -v least="$6" 'BEGIN { exit !(s >= least) }' ||
      fail "$hz Hz, $pace: only $share of the pictures while walking moved, not $6"
  fi
  [ "$expected" = frames ] && expected=$frames
  awk -v w="$walked" -v e="$expected" -v tolerance="$5" 'BEGIN { exit !(w >= e * (1 - tolerance) && w <= e * (1 + tolerance)) }' ||
    fail "$hz Hz, vsync $vsync, pace $pace: walked $walked units a second, not $expected"
}

check 60 true auto 60 0.01
check 30 true auto 60 0.01
check 144 true steady 60 0.01 0.95
check 0 false auto 60 0.01
check 30 true frame 30 0.02
check 144 true frame frames 0.03
