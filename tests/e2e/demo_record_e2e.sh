#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A game recorded with --record as a player plays it (keys through the X
# server, a box answered, the window re-opened) plays back with --play and
# --timedemo to the same summary line, whatever live keys say; Escape stops a
# playback; a recording ended by closing the window is whole.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
CLOSE_REQUEST=${CLOSE_REQUEST:?path to send_close_request}

SUMMARY_PATTERN='^demo: score [0-9]+, (quit|lost|won), [0-9]+ frames, game time [0-9]+\.[0-9]{3} s$'

summary_of() {
  grep '^demo: ' "$1" || true
}

# Plays $1 back with option $2 to the end; sets EXIT_CODE and leaves the output in $WORK/$3.
play_back() {
  GAME_OPTIONS="$2 $1" start_game >"$WORK/$3"
  # Live keys are dropped: the playback holds its own.
  hold w 0.2
  hold F5 0.2
  wait_exit 300
}

recording=$WORK/escape.demo
GAME_OPTIONS="--record $recording" start_game "$DATA" >"$WORK/recorded.out"
# The display offers only the starting mode: the box's answer is recorded too.
# Asked before the game starts, while no ball flies that could end it first.
press F1
answer_box "Project Morvath Error" Return
sleep 1
GAME_WINDOW=$(wait_window "Vantrel 1.0")
hold F4 0.5
hold w 0.6
hold F5 0.4
hold space 0.3
hold Right
hold e 0.4
hold a 0.4
hold F5 0.4
quit_game
[ "$EXIT_CODE" = 0 ] || fail "the recording ended with code $EXIT_CODE"
recorded=$(summary_of "$WORK/recorded.out")
# A ball may reach the player before Escape: either ending must play back alike.
[[ $recorded =~ $SUMMARY_PATTERN ]] || fail "the recording's summary line is '$recorded'"

play_back "$recording" --play played.out
[ "$EXIT_CODE" = 0 ] || fail "--play ended with code $EXIT_CODE: $(cat "$WORK/played.out")"
[ "$(summary_of "$WORK/played.out")" = "$recorded" ] ||
  fail "--play ended with '$(summary_of "$WORK/played.out")', the recording with '$recorded'"

play_back "$recording" --timedemo timed.out
[ "$EXIT_CODE" = 0 ] || fail "--timedemo ended with code $EXIT_CODE"
[ "$(summary_of "$WORK/timed.out")" = "$recorded" ] ||
  fail "--timedemo ended with '$(summary_of "$WORK/timed.out")', the recording with '$recorded'"
grep -Eq '^timedemo: [0-9]+ frames in [0-9.]+ s, [0-9.]+ fps; per frame: median [0-9.]+ fps, 5th percentile [0-9.]+ fps, worst [0-9.]+ fps leaving out frame 0; slowest frames after it: ([0-9]+(, [0-9]+){0,4}|none)$' \
  "$WORK/timed.out" || fail "no frame rates from --timedemo: $(cat "$WORK/timed.out")"

# Escape stops a playback early, as a quit.
GAME_OPTIONS="--play $recording" start_game >"$WORK/stopped.out"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape stopped the playback with code $EXIT_CODE"
stopped=$(summary_of "$WORK/stopped.out")
[[ $stopped =~ $SUMMARY_PATTERN && $stopped == *", quit, "* ]] || fail "the stopped playback says '$stopped'"
frames() { sed -E 's/.* ([0-9]+) frames.*/\1/' <<<"$1"; }
[ "$(frames "$stopped")" -lt "$(frames "$recorded")" ] || fail "Escape did not stop the playback early: '$stopped'"

# A recording ended by a close request is flushed whole.
recording=$WORK/closed.demo
GAME_OPTIONS="--record $recording" start_game "$DATA" >"$WORK/recorded.out"
hold F4 0.5
hold d 0.4
"$CLOSE_REQUEST" "$GAME_WINDOW"
wait_exit 60
[ "$EXIT_CODE" = 0 ] || fail "closing the window ended the recording with code $EXIT_CODE"
recorded=$(summary_of "$WORK/recorded.out")
play_back "$recording" --timedemo timed.out
[ "$EXIT_CODE" = 0 ] || fail "--timedemo of the closed recording ended with code $EXIT_CODE"
[ "$(summary_of "$WORK/timed.out")" = "$recorded" ] ||
  fail "the closed recording plays back to '$(summary_of "$WORK/timed.out")', not '$recorded'"
echo "demo record e2e: all passed"
