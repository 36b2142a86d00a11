#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the game and its tests, then runs every test under a virtual X
# display (the window and OpenGL tests need one; Mesa draws in software).
#   scripts/run-tests.sh            the current configuration, in build-tests/
#   scripts/run-tests.sh --release  the optimised configuration, in build-release/
#   scripts/run-tests.sh --sanitize the current configuration with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer, in build-sanitize/
#   scripts/run-tests.sh --thread-sanitize
#                                   what runs threads of its own, the video export's
#                                   unit and end-to-end tests, with ThreadSanitizer,
#                                   in build-tsan/
#   scripts/run-tests.sh --in DIR   adds the tests and the benchmark to the build in DIR
#                                   (such as the play command's build/), as it is configured
# Then --only REGEX runs only the tests whose names match. Further arguments
# go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-tests
screen=1680x1050x24
targets=()
only=()
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = --release ]; then
  shift
  build_dir=build-release
  # The display offers exactly the starting mode of the configuration.
  screen=1024x768x24
  cmake_args=(-DCMAKE_BUILD_TYPE=Release -DVANTREL_RELEASE_1_0=ON)
elif [ "${1:-}" = --sanitize ]; then
  shift
  build_dir=build-sanitize
  cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=ON)
  # The build runs the sanitized asset generator, so these hold for it too.
  # Leaks of the system libraries listed in lsan.supp are theirs; any other
  # leak, memory error or undefined behaviour fails the program.
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
  # The runtime's guess at the size of a dynamically loaded library's
  # thread-local block (Mesa's LLVM) reads a made-up header when the block
  # happens to sit 16 bytes into a page, and the leak check at exit then
  # crashes. Without tracking those blocks the leak check still reaches them
  # through the thread's own table of blocks, so nothing is hidden.
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ "${1:-}" = --thread-sanitize ]; then
  shift
  build_dir=build-tsan
  cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_THREAD_SANITIZE=ON)
  # Only what the export's tests run is built.
  targets=(--target test_video vantrel vantrel_assets_data demo_times sound_onsets demo_rewrite no_loopback)
  only=(-R '^(test_video|e2e_video_export)$')
  # Any race fails the program, and nothing is suppressed. Mesa's llvmpipe
  # draws on the calling thread and OpenAL starts no backend of its own (the
  # loopback needs none): their threads would hand memory over by means the
  # sanitizer cannot see, since those libraries are not built with it, and
  # they share nothing with the export's threads.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
  export LP_NUM_THREADS=0 ALSOFT_DRIVERS=null
elif [ "${1:-}" = --in ]; then
  build_dir=${2:?the build folder}
  shift 2
  cmake_args=(-DVANTREL_BUILD_TESTS=ON -DVANTREL_BUILD_BENCH=ON)
fi
if [ "${1:-}" = --only ]; then
  only=(-R "${2:?a pattern of test names}")
  shift 2
fi

cmake -S . -B "$build_dir" "${cmake_args[@]}" "$@"
cmake --build "$build_dir" -j2 "${targets[@]}"
# A random first display number keeps test runs that start together apart.
# Without a reset when the last client leaves: a test's tool that connects
# just as the game has ended would otherwise find the server restarting.
xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-noreset -screen 0 $screen" \
  ctest --test-dir "$build_dir" --output-on-failure "${only[@]}"
