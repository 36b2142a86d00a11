#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the game and its frame-time benchmark (optimised, in build-bench/) and
# runs the benchmark under a virtual X display with Mesa's software renderer:
# real play first (the golden demo and bench/walkabout.demo played full screen
# through the game's own run, each frame against the retained frame), then
# seeking in a ten-minute demo the benchmark records first, then the
# scripted scene and the real program's starts; then plays the golden demo
# (tests/data/golden.demo) with --timedemo in a window of every row of the
# resolution table, as docs/PERFORMANCE.md reports them; between the two,
# the real program makes the golden demo a .webm and a .mkv with no display. Arguments go to the
# benchmark (--demo FILE, --frames N, --warmup N, --rounds N, --launches N,
# --full-games N, --videos 0, --seeking 0). The ten-minute demo is checked
# afterwards: the real program plays it with --timedemo, which fails when it
# goes out of step.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-bench
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j2 --target vantrel_bench >/dev/null

# Sound is mixed as on a machine with a sound card, into nothing: the game's
# buffers and mixing cost what they would, and nothing needs a device.
sound_conf=$(mktemp)
trap 'rm -f "$sound_conf"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = /dev/null\n' >"$sound_conf"

# The game as shipped: no player's settings file.
empty_config=$(mktemp -d)
seek_dir=$(mktemp -d)
trap 'rm -f "$sound_conf"; rm -rf "$empty_config" "$seek_dir"' EXIT
seek_demo=$seek_dir/ten-minutes.demo

echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
ALSOFT_CONF=$sound_conf XDG_CONFIG_HOME=$empty_config xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1680x1050x24" \
  "$build_dir/vantrel_bench" --demo "$PWD/bench/walkabout.demo" --seek-demo "$seek_demo" "$@"

if [ -f "$seek_demo" ]; then
  echo
  echo "the ten-minute demo played back with --timedemo in a 640x480 window (load $(cut -d' ' -f1-3 /proc/loadavg)):"
  (cd "$build_dir" && ALSOFT_CONF=$sound_conf xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1680x1050x24" \
    ./vantrel --windowed --resolution 640x480 --timedemo "$seek_demo")
fi

# Real play rather than a scripted scene: the golden demo as fast as it goes,
# in a window of every row of the resolution table.
ALSOFT_CONF=$sound_conf BUILD_DIR=$build_dir GOLDEN=$PWD/tests/data/golden.demo \
  xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1680x1050x24" bash -c '
    for size in 640x480 800x600 1024x768 1680x1050; do
      echo
      echo "timedemo of the golden demo in a $size window (load $(cut -d" " -f1-3 /proc/loadavg)):"
      (cd "$BUILD_DIR" && ./vantrel --windowed --resolution "$size" --timedemo "$GOLDEN")
    done'
