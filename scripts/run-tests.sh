#!/usr/bin/env bash
# Builds the game and its tests, then runs every test under a virtual X
# display (the window and OpenGL tests need one; Mesa draws in software).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-tests}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" -j2
# A random first display number keeps test runs that start together apart.
xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-screen 0 1680x1050x24" \
  ctest --test-dir "$build_dir" --output-on-failure
