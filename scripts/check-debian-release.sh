#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What CI checks on a Debian release other than the one it runs on, inside a
# fresh root of that release (scripts/in-debian-root.sh): the README's play
# command builds the game as written, with the player's packages alone; the
# same build then takes the tests and runs the unit and OpenGL suite and the
# end-to-end tests of what the libraries of a release change (the window and
# its boxes, Wayland, sound, the video export, the installed files and the
# Debian package). It ends by making the package, build/vantrel_*.deb, and
# counting the build's warnings.
set -euo pipefail
cd "$(dirname "$0")/.."

play=$(grep -m1 '^scripts/install-deps.sh && cmake ' README.md)
build=${play% && cd build && ./vantrel}
if [ "$build" = "$play" ]; then
  echo "the README's play command no longer ends by starting ./vantrel in build/" >&2
  exit 1
fi
logs=$(mktemp -d)
echo "== the README's play command, up to starting the game"
bash -c "$build" 2>&1 | tee "$logs/play.txt"
echo "== the play command built the game in $SECONDS s"

echo "== the tests, added to the same build"
scripts/install-deps.sh --tests
# Everything but the end-to-end tests, and those of them whose libraries a
# release changes.
libraries='e2e_(window|unseen_boxes|boxes_give_way|players_art|wayland|volume|video_export|installed|debian_package)'
scripts/run-tests.sh --in build --only "^((test|fuzz)_.*|install_deps|spdx_.*|layers|$libraries)\$" 2>&1 |
  tee "$logs/tests.txt"

# With the umask Debian 13 gives its users: the package is the same.
(cd build && umask 0002 && cpack -G DEB >/dev/null)
warnings=$(cat "$logs"/*.txt | grep -c ': warning: ' || true)
deprecated=$(cat "$logs"/*.txt | grep -c 'deprecated' || true)
echo "== $(. /etc/os-release && echo "$PRETTY_NAME"): passed in $SECONDS s; build warnings $warnings, of deprecation $deprecated"
