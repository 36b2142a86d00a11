#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# --record in the real game: a file (or link) already at the name is refused
# before the window opens and stays as it was; a write that fails while
# recording is told at once, once, and the game goes on; a recording killed
# mid-game was handed to the system frame by frame as it went.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
export MESA_SHADER_CACHE_DISABLE=true
# F8 falls back here, not into the data folder of whoever runs the tests.
export XDG_DATA_HOME=$WORK/data

# Whatever stands at the name: refused with code 2 and a message naming it,
# left as it was, and no window opened (there is no display to open one on).
printf 'an earlier recording\n' >"$WORK/keep.demo"
cp "$WORK/keep.demo" "$WORK/kept.copy"
ln -s "$WORK/keep.demo" "$WORK/link.demo"
ln -s "$WORK/made-by-the-link.demo" "$WORK/dangling.demo"
for name in keep.demo link.demo dangling.demo; do
  code=0
  (unset DISPLAY WAYLAND_DISPLAY && cd "$WORK" && exec "$GAME" --record "$name" >"$WORK/out" 2>"$WORK/err") || code=$?
  [ "$code" = 2 ] || fail "--record $name over what stands there ended with code $code: $(cat "$WORK/err")"
  grep -qxF "vantrel: $name: already exists and is left as it is" "$WORK/err" ||
    fail "--record $name said '$(cat "$WORK/err")'"
  [ ! -s "$WORK/out" ] || fail "--record $name printed '$(cat "$WORK/out")'"
done
cmp -s "$WORK/keep.demo" "$WORK/kept.copy" || fail "the earlier recording changed"
[ "$(readlink "$WORK/link.demo")" = "$WORK/keep.demo" ] || fail "the link was replaced"
[ ! -e "$WORK/made-by-the-link.demo" ] || fail "the dangling link was followed"

# A game that never starts (no display to open a window on) ends with code 1
# and leaves no demo behind, so the same command can be given again.
for attempt in 1 2; do
  code=0
  (unset DISPLAY WAYLAND_DISPLAY && cd "$WORK" && exec "$GAME" --record unstarted.demo >/dev/null 2>"$WORK/err") || code=$?
  [ "$code" = 1 ] || fail "--record without a display ended with code $code (attempt $attempt): $(cat "$WORK/err")"
  [ ! -e "$WORK/unstarted.demo" ] || fail "--record without a display left $(stat -c %s "$WORK/unstarted.demo") bytes behind"
done

# A file limit of 2 kB, reached within seconds (a full disk fails alike):
# told while the game runs, and the game still answers keys (F8's picture is
# too large for the limit, and says so). Escape ends it with code 1, the
# recording not whole; the limit's signal would have ended it at once. Its
# standard error passes through a pipe the limit does not hold. No game is
# started, so no ball can end it first.
cat >"$WORK/limited-game" <<SCRIPT
#!/bin/bash
exec 2> >(cat >&2)
ulimit -f 2
exec "$GAME" "\$@"
SCRIPT
chmod 755 "$WORK/limited-game"
recording=$WORK/limited.demo
GAME=$WORK/limited-game GAME_OPTIONS="--record $recording" start_game "$DATA" >"$WORK/limited.out"
stopped="vantrel: $recording: cannot be written: File too large; the recording stops at frame"
for _ in $(seq 600); do
  grep -qF "$stopped" "$WORK/game.err" && break
  game_ended && fail "the game ended when the recording could not be written"
  sleep 0.1
done
grep -qF "$stopped" "$WORK/game.err" || fail "no word of the failed write within 60 s"
hold_until F8 30 grep -qF "screenshot not saved" "$WORK/game.err" || fail "the game no longer answered F8"
quit_game
[ "$EXIT_CODE" = 1 ] || fail "a recording cut by a failed write ended with code $EXIT_CODE, not 1"
[ "$(grep -c "^vantrel: $recording:" "$WORK/game.err")" = 1 ] || fail "the failed write was not told exactly once"
grep -Eq '^demo: score [0-9]+, quit, [0-9]+ frames' "$WORK/limited.out" || fail "no summary: $(cat "$WORK/limited.out")"
[ "$(stat -c %s "$recording")" = 2048 ] || fail "the recording holds $(stat -c %s "$recording") bytes, not the 2048 allowed"

# Killed mid-game: the file on disk grows as the frames go, not in buffer-sized
# steps, and holds what the last look saw once the game is gone.
recording=$WORK/killed.demo
GAME_OPTIONS="--record $recording" start_game "$DATA" >/dev/null
sizes=()
for _ in 1 2 3 4; do
  hold w 0.5
  hold s 0.5
  sizes+=("$(stat -c %s "$recording")")
done
kill -KILL "$GAME_PID"
wait_exit 10
for i in 1 2 3; do
  [ "${sizes[i]}" -gt "${sizes[i - 1]}" ] || fail "the recording did not grow with each second of play: ${sizes[*]}"
done
[ "$(stat -c %s "$recording")" -ge "${sizes[3]}" ] || fail "the killed recording lost bytes it had on disk"
echo "recording files e2e: all passed"
