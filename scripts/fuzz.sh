#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the fuzzers of the TGA, BMP, WAV, demo and settings readers, and of
# the gate's clamp through the demo writer and reader, with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz/ and runs each
# for the given number of seconds, starting from the committed seed corpus and
# the inputs of earlier findings. A run that holds more than 1 GB resident
# (the game's own limit) or asks for more than 256 MB in one allocation (far
# more than the largest file a reader takes needs) is a finding too.
#   scripts/fuzz.sh [seconds] [tga|bmp|wav|demo|settings|gate ...]   default: 30 seconds, all six
# Inputs that found new paths are kept in build-fuzz/corpus/<reader>/ for
# later runs; a failing input is saved as build-fuzz/crash-<reader>-... and
# the script fails. Reproduce one with build-fuzz/tests/fuzz/fuzz_<reader> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[ $# -gt 0 ] && shift
readers=("$@")
[ ${#readers[@]} -eq 0 ] && readers=(tga bmp wav demo settings gate)

build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON
cmake --build "$build_dir" -j2 --target "${readers[@]/#/fuzz_}"

for reader in "${readers[@]}"; do
  found="$build_dir/corpus/$reader"
  mkdir -p "$found"
  inputs=("$found" "tests/fuzz/corpus/$reader")
  [ -d "tests/fuzz/findings/$reader" ] && inputs+=("tests/fuzz/findings/$reader")
  seeds=()
  [ "$reader" = demo ] && seeds=(-seed_inputs=tests/data/golden.demo)  # a real recorded game
  echo "== fuzzing the $reader reader for $seconds s"
  "$build_dir/tests/fuzz/fuzz_$reader" -dict="tests/fuzz/$reader.dict" -max_total_time="$seconds" \
    -rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=10 -print_final_stats=1 -artifact_prefix="$build_dir/crash-$reader-" \
    "${seeds[@]}" "${inputs[@]}"
done
