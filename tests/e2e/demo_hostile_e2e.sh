#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Demos made to hold the game: each is refused before the window opens, or
# ends in time with the right code. A playback waiting on a clock jump ends
# within a second of Escape or SIGTERM. SIGTERM ends a recording whole; one
# killed with SIGKILL plays to its cut and ends as a quit, with code 0.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
REWRITE=${DEMO_REWRITE:?path to demo_rewrite}
GOLDEN=$(dirname "$0")/../data/golden.demo

"$REWRITE" back "$GOLDEN" "$WORK/back.demo" 30
refused "$WORK/back.demo" "is damaged: its clock steps back"
"$REWRITE" jump "$GOLDEN" "$WORK/day.demo" 30 86400001
refused "$WORK/day.demo" "is damaged: its clock jumps 864000"
"$REWRITE" minimise "$GOLDEN" "$WORK/minimised.demo" 30
refused "$WORK/minimised.demo" "is damaged: a frame while its window is minimised"
"$REWRITE" window "$GOLDEN" "$WORK/huge.demo" 65535 65535
refused "$WORK/huge.demo" "is damaged: a window message no window makes"

# Milliseconds since the epoch.
now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# Sends $1 (a key name, or TERM for SIGTERM) to the playback of $2 once it
# waits on its hour-long jump, and checks it ends within a second, as a quit
# with code 0. The playback has ended when its summary line is out; the
# process's own exit after it (a sanitizer's leak check) is not timed.
ends_while_waiting() {
  rm -f "$WORK"/ScreenShot-*.bmp
  GAME_OPTIONS="--play $2 --screenshots-at 18" start_game "$DATA" >"$WORK/waiting.out"
  # The jump comes with the 20th frame (number 19), whose first reading
  # waits: frame 18 is the last one drawn before the wait.
  wait_file "$WORK/ScreenShot-18.bmp" 120
  # Then until its main thread sleeps through the wait, seen ten times running.
  local asleep=0
  for _ in $(seq 600); do
    if [ "$(cat "/proc/$GAME_PID/wchan" 2>/dev/null)" = hrtimer_nanosleep ]; then asleep=$((asleep + 1)); else asleep=0; fi
    [ "$asleep" -ge 10 ] && break
    game_ended && fail "the playback of $2 ended before it waited: $(cat "$WORK/waiting.out")"
    sleep 0.05
  done
  [ "$asleep" -ge 10 ] || fail "the playback of $2 was never seen asleep in its wait"
  local start
  start=$(now_ms)
  if [ "$1" = TERM ]; then kill -TERM "$GAME_PID"; else xdotool keydown "$(key_code "$1")"; fi
  for _ in $(seq 100); do
    grep -q '^demo: ' "$WORK/waiting.out" && break
    game_ended && break
    sleep 0.02
  done
  local took=$(($(now_ms) - start))
  [ "$1" = TERM ] || xdotool keyup "$(key_code "$1")"
  wait_exit 5
  [ "$took" -le 1000 ] || fail "$1 ended the waiting playback only after $took ms"
  [ "$EXIT_CODE" = 0 ] || fail "$1 ended the waiting playback with code $EXIT_CODE"
  grep -Eq '^demo: score [0-9]+, quit, ' "$WORK/waiting.out" || fail "$1 ended it otherwise: $(cat "$WORK/waiting.out")"
}

if [ "${CONFIGURATION:?current or release}" = current ]; then
  "$REWRITE" jump "$GOLDEN" "$WORK/hour.demo" 20 3600000
  ends_while_waiting Escape "$WORK/hour.demo"
  ends_while_waiting TERM "$WORK/hour.demo"

  # The end text waits on the clock: frozen, it once ran as long as the demo
  # held readings, taking no input.
  "$REWRITE" freeze-end "$GOLDEN" "$WORK/frozen.demo"
  GAME_OPTIONS="--timedemo $WORK/frozen.demo" start_game "$DATA" >"$WORK/frozen.out"
  wait_exit 300
  [ "$EXIT_CODE" = 1 ] || fail "the frozen end text ended with code $EXIT_CODE"
  grep -qF "its clock stood still for more than 5 s" "$WORK/game.err" || fail "no word of the frozen clock"
fi

# SIGTERM ends a recording as a quit, the file whole: it plays to the same end.
recording=$WORK/terminated.demo
GAME_OPTIONS="--record $recording" start_game "$DATA" >"$WORK/terminated.out"
sleep 2
kill -TERM "$GAME_PID"
wait_exit 5
[ "$EXIT_CODE" = 0 ] || fail "SIGTERM ended the recording with code $EXIT_CODE"
recorded=$(grep '^demo: ' "$WORK/terminated.out" || true)
[[ $recorded == *", quit, "* ]] || fail "SIGTERM ended the recording with '$recorded'"
GAME_OPTIONS="--timedemo $recording" start_game "$DATA" >"$WORK/terminated-played.out"
wait_exit 120
[ "$EXIT_CODE" = 0 ] || fail "the recording ended by SIGTERM played with code $EXIT_CODE"
[ "$(grep '^demo: ' "$WORK/terminated-played.out")" = "$recorded" ] || fail "it played to another end"

# A recording killed once a checkpoint is on the disk: the game is not
# started, so no ball can end it first.
recording=$WORK/killed.demo
GAME_OPTIONS="--record $recording" start_game "$DATA" >"$WORK/killed.out"
for _ in $(seq 600); do
  [ "$("$REWRITE" checkpoints "$recording" 2>/dev/null || echo 0)" -ge 1 ] && break
  game_ended && fail "the recording ended before a checkpoint was written"
  sleep 0.2
done
[ "$("$REWRITE" checkpoints "$recording")" -ge 1 ] || fail "no checkpoint written within 120 s"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=
GAME_OPTIONS="--timedemo $recording" start_game "$DATA" >"$WORK/cut.out"
wait_exit 300
[ "$EXIT_CODE" = 0 ] || fail "the killed recording played with code $EXIT_CODE"
cut=$(sed -En "s|^vantrel: $recording: is cut short after ([0-9]+) frames, where its recording stopped; it played to there\$|\\1|p" \
  "$WORK/game.err")
[ -n "$cut" ] || fail "no word of the cut: $(cat "$WORK/game.err")"
# It plays to its last checkpoint, one every 256 frames.
[ "$cut" -gt 0 ] && [ $((cut % 256)) = 0 ] || fail "the cut came after $cut frames, not at a checkpoint"
grep -Eq '^demo: score 0, quit, [0-9]+ frames, ' "$WORK/cut.out" || fail "the cut recording ended with '$(cat "$WORK/cut.out")'"
echo "demo hostile e2e: all passed"
