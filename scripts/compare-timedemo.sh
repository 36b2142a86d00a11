#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Plays the golden demo with --timedemo under two builds of the game by
# turns, so that whatever else the machine does weighs on both alike, and
# prints each run's median and 95th-percentile frame time and, per build,
# the median of those over the runs. --timedemo gives rates: the frame time
# of its 5th-percentile rate is the 95th percentile's. Needs an X display
# (run it under xvfb-run -s "-screen 0 1680x1050x24").
# Usage: scripts/compare-timedemo.sh FIRST_PROGRAM SECOND_PROGRAM [RUNS] [game options...]
# e.g.   scripts/compare-timedemo.sh ../old/build/vantrel build/vantrel 8 --windowed --resolution 640x480
set -euo pipefail
cd "$(dirname "$0")/.."

first=$(realpath "$1")
second=$(realpath "$2")
runs=${3:-5}
shift $(($# < 3 ? $# : 3))
golden=$PWD/tests/data/golden.demo

# Sound mixed into nothing, and the game as shipped: see run-bench.sh.
sound_conf=$(mktemp)
empty_config=$(mktemp -d)
results=$(mktemp)
trap 'rm -f "$sound_conf" "$results"; rm -rf "$empty_config"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = /dev/null\n' >"$sound_conf"

# "median M fps, 5th percentile P fps" -> "median_ms p95_ms"
frame_times() {
  sed -n 's/.*per frame: median \([0-9.]*\) fps, 5th percentile \([0-9.]*\) fps.*/\1 \2/p' |
    awk '{ printf "%.2f %.2f\n", 1000 / $1, 1000 / $2 }'
}

play() {
  local label=$1 program=$2
  shift 2
  # Without the generated art and sounds a build draws untextured and plays
  # silent, and would seem twice as fast.
  [ -d "$(dirname "$program")/art" ] && [ -d "$(dirname "$program")/sounds" ] ||
    { echo "no art/ and sounds/ beside $program: build them there first" >&2; exit 1; }
  local line
  line=$(cd "$(dirname "$program")" && ALSOFT_CONF=$sound_conf XDG_CONFIG_HOME=$empty_config \
    "$program" "$@" --timedemo "$golden" | grep '^timedemo:')
  local times
  times=$(frame_times <<<"$line")
  [ -n "$times" ] || { echo "no timedemo line from $program" >&2; exit 1; }
  echo "$label $times" >>"$results"
  echo "$label: median $(cut -d' ' -f1 <<<"$times") ms, 95th percentile $(cut -d' ' -f2 <<<"$times") ms" \
    "(load $(cut -d' ' -f1 /proc/loadavg))"
}

echo "first: $first"
echo "second: $second"
for ((run = 1; run <= runs; run++)); do
  # Which goes first alternates too, so neither always follows the other.
  if ((run % 2)); then
    play first "$first" "$@"
    play second "$second" "$@"
  else
    play second "$second" "$@"
    play first "$first" "$@"
  fi
done

for label in first second; do
  awk -v label="$label" '$1 == label { m[++n] = $2; p[n] = $3 }
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END { printf "%s over %d runs: median frame %.2f ms, 95th percentile %.2f ms (medians of the runs)\n",
                 label, n, median(m, n), median(p, n) }' "$results"
done
