#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Demos that cannot be played are refused before the window opens: the
# message names the file and what is wrong, the exit code is 2 and no summary
# is printed. Run without a display, so a game that got as far as opening its
# window would fail otherwise.
source "$(dirname "$0")/lib.sh"
GOLDEN=$(dirname "$0")/../data/golden.demo
unset DISPLAY WAYLAND_DISPLAY

# Writes byte value $3 at offset $2 of file $1.
poke() {
  printf "\\x$(printf %02x "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# The golden demo is of the current configuration; with that one byte
# changed, of the release (whose checksum no longer fits, which only a build
# of the release gets far enough to see). Each build refuses the other's, and
# damage is told in a demo of its own configuration.
cp "$GOLDEN" "$WORK/release.demo"
poke "$WORK/release.demo" 12 1
if [ "${CONFIGURATION:?current or release}" = release ]; then
  own=$WORK/release.demo
  refused "$GOLDEN" "was recorded by the current configuration and plays only there"
else
  own=$GOLDEN
  refused "$WORK/release.demo" "was recorded by the optimised configuration and plays only there"
fi

refused "$WORK/none.demo" "cannot be read"
refused "$WORK" "cannot be read"
mkfifo "$WORK/fifo.demo"  # read without waiting for a writer that never comes
refused "$WORK/fifo.demo" "cannot be read"
truncate -s 300M "$WORK/large.demo"  # read only as far as the limit
refused "$WORK/large.demo" "is too large for a demo (more than 268435456 bytes)"
: >"$WORK/empty.demo"
refused "$WORK/empty.demo" "is not a demo file"
cp "$own" "$WORK/cut.demo"
truncate -s 10000 "$WORK/cut.demo"
refused "$WORK/cut.demo" "is cut short"
cp "$own" "$WORK/damaged.demo"
poke "$WORK/damaged.demo" 5000 $(( ($(od -An -tu1 -j5000 -N1 "$own") + 1) % 256 ))
refused "$WORK/damaged.demo" "is damaged"
cp "$own" "$WORK/version.demo"
poke "$WORK/version.demo" 8 5
refused "$WORK/version.demo" "is a demo of version 5; this game plays versions 1 to 4 only"

# A recording that cannot be written is refused before the game starts too.
code=0
"$GAME" --record "$WORK/no/such/folder.demo" >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" = 2 ] || fail "--record into a missing folder ended with code $code"
grep -qF "vantrel: $WORK/no/such/folder.demo: cannot be created" "$WORK/err" || fail "--record said '$(cat "$WORK/err")'"
echo "demo refused e2e: all passed"
