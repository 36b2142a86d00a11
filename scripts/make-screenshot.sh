#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Draws the README's picture: the game plays the golden demo
# (tests/data/golden.demo) in an 800 x 600 window as fast as it can and writes
# the picture of one of its frames, which becomes a PNG. The demo fixes all
# the picture shows, so the same game draws the same picture again; the test
# e2e_readme_screenshot checks that the committed one is that picture. Run it
# again, and commit the picture, when the game draws differently or the golden
# demo is recorded anew.
#   scripts/make-screenshot.sh [GAME [OUTPUT]]
# GAME is the built program, its art and sounds beside it (default
# build-tests/vantrel); OUTPUT defaults to docs/screenshot.png. Only the
# current configuration plays the golden demo. Without a display it starts a
# virtual one.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$source_dir/build-tests/vantrel}")
output=$(realpath -m "${2:-$source_dir/docs/screenshot.png}")
# A frame with balls in flight, the gun, the score and the song hints.
frame=${SCREENSHOT_FRAME:-150}
size=800x600

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1680x1050x24" "$0" "$game" "$output"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Sound is mixed into nothing, so the fast playback is not heard.
printf '[general]\ndrivers = wave\n[wave]\nfile = /dev/null\n' >"$work/alsoft.conf"
mkdir "$work/run"
(cd "$work/run" && ALSOFT_CONF=$work/alsoft.conf \
  "$game" --windowed --resolution "$size" --screenshots-at "$frame" --timedemo "$source_dir/tests/data/golden.demo" >"$work/out" 2>"$work/err") || {
  cat "$work/err" >&2
  echo "the golden demo did not play to its end" >&2
  exit 1
}
picture=$work/run/ScreenShot-$frame.bmp
[ -s "$picture" ] || {
  echo "the game wrote no picture of frame $frame" >&2
  exit 1
}
# No time stamps in the PNG, so the same picture gives the same bytes.
convert "$picture" -define png:exclude-chunks=date,time "$output"
echo "wrote $output (frame $frame of the golden demo at $size)"
