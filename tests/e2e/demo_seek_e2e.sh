#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Seeking in a playback and clips of a demo: the first picture after a jump
# forward (a clip's start), after a jump back and after steps back while
# paused is, pixel for pixel, the picture an unbroken playback shows for that
# frame, and a playback that seeks both ways still ends as the recording did;
# a clip stops at --to and says where; a clip past the demo's end is
# refused with its length, and pictures of frames past it with its last
# frame. Pictures come from --screenshots-at, which writes each frame only the
# first time it is shown. The demo is the golden one with the colour scheme
# changed (F9) in its second frame and again just before 40 s, so each of
# those pictures carries the tint it has in the whole.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
GOLDEN=${GOLDEN:?the golden demo}

golden_demo_plays_here "nothing to seek in"

read -r CLIP_START SEEK_BACK FROM_30 FROM_40 < <("$DEMO_TIMES" frame "$GOLDEN" 20000 25000 30000 40000 | xargs)
F9=120
"${DEMO_REWRITE:?the demo rewriter}" press "$GOLDEN" "$WORK/blue.demo" 1 $F9
"$DEMO_REWRITE" press "$WORK/blue.demo" "$WORK/tinted.demo" "$((FROM_40 - 1))" $F9
GOLDEN=$WORK/tinted.demo
STEPPED=("$((FROM_40 - 1))" "$((FROM_40 - 2))")
FRAMES=("$CLIP_START" "$((CLIP_START + 1))" "$((CLIP_START + 10))" "$SEEK_BACK" "$FROM_30" "${STEPPED[@]}")
list() { local IFS=,; echo "$*"; }

# Runs the game in $WORK/$1 (made fresh, with the art and sounds) with the
# further options given, in the background; PID in GAME_PID.
launch() {
  local folder=$WORK/$1
  shift
  mkdir -p "$folder"
  cp -r "$DATA/art" "$DATA/sounds" "$folder/"
  (cd "$folder" && exec "$GAME" "$@" >"$folder/out" 2>"$folder/err") &
  GAME_PID=$!
}

# Waits for the game to end with code $1; $2 names the run.
ended_with() {
  local code=0
  wait "$GAME_PID" || code=$?
  GAME_PID=
  [ "$code" = "$1" ] || fail "$2 ended with code $code: $(cat "$WORK/$2/err")"
}

# Frame $2's picture in run $1 is the unbroken playback's.
same_picture() {
  local picture=$WORK/$1/ScreenShot-$2.bmp
  [ -s "$picture" ] || fail "$1 wrote no picture of frame $2"
  cmp -s "$picture" "$WORK/whole/ScreenShot-$2.bmp" ||
    fail "$1 showed frame $2 otherwise than an unbroken playback"
}

launch whole --timedemo "$GOLDEN" --screenshots-at "$(list "${FRAMES[@]}")"
ended_with 0 whole

# A clip run as fast as it can: the game is simulated unseen up to 20 s.
BEFORE_CLIP=$((CLIP_START - 1))
launch clip --timedemo "$GOLDEN" --from 20 --to 0:30 \
  --screenshots-at "$(list "$BEFORE_CLIP" "$CLIP_START" "$((CLIP_START + 1))" "$((CLIP_START + 10))")"
ended_with 0 clip
for frame in "$CLIP_START" "$((CLIP_START + 1))" "$((CLIP_START + 10))"; do
  same_picture clip "$frame"
done
[ -e "$WORK/clip/ScreenShot-$BEFORE_CLIP.bmp" ] && fail "the clip showed frame $BEFORE_CLIP, before its start"
grep -q "^demo: stopped at 0:30.0 (frame [0-9]*), as --to asked$" "$WORK/clip/out" ||
  fail "the clip did not say where it stopped: $(cat "$WORK/clip/out")"
grep -q "^timedemo: " "$WORK/clip/out" || fail "the clip's timedemo gave no frame rates"

# Back: from 30 s, three jumps of 5 s back land before 25 s, which then plays
# from the state kept on the way up; End then jumps to the last 5 s, and the
# run ends as the recording did.
launch back --play "$GOLDEN" --from 30 --screenshots-at "$(list "$FROM_30" "$SEEK_BACK")"
GAME_WINDOW=$(wait_window "Vantrel 1.0")
wait_file "$WORK/back/ScreenShot-$FROM_30.bmp" 30
for _ in 1 2 3; do
  xdotool key Left
  sleep 0.2
done
wait_file "$WORK/back/ScreenShot-$SEEK_BACK.bmp" 30
xdotool key End
ended_with 0 back
summary=$(grep '^demo: ' "$WORK/back/out" || true)
[ "$summary" = 'demo: score 1, lost, 388 frames, game time 49.858 s' ] ||
  fail "after seeks both ways the playback ended with '$summary', not as recorded"
same_picture back "$FROM_30"
same_picture back "$SEEK_BACK"

# Paused at once after 40 s, then stepped back frame by frame past the
# clip's start: the frames before it are seen first there. SIGTERM then ends
# the paused playback.
launch steps --play "$GOLDEN" --from 40 --screenshots-at "$(list "$FROM_40" "${STEPPED[@]}")"
GAME_WINDOW=$(wait_window "Vantrel 1.0")
wait_file "$WORK/steps/ScreenShot-$FROM_40.bmp" 30
step_back_until "$WORK/steps/ScreenShot-${STEPPED[1]}.bmp" 40 0.1
# Still paused: the wait watches SIGTERM as every wait does.
kill -TERM "$GAME_PID"
ended_with 0 steps
for frame in "${STEPPED[@]}"; do
  same_picture steps "$frame"
done

# Past the end: refused before any window, with the demo's length.
launch late --play "$GOLDEN" --from 0:50
ended_with 2 late
grep -q "is 0:49.8 long: --from 0:50.0 is past its end" "$WORK/late/err" ||
  fail "a clip past the end was refused without the demo's length: $(cat "$WORK/late/err")"
# So is a picture of a frame the demo never reaches (its last is 387).
launch unreached --timedemo "$GOLDEN" --screenshots-at 0,387,388,400
ended_with 2 unreached
grep -q "ends at frame 387: --screenshots-at frames 388,400 are past its end" "$WORK/unreached/err" ||
  fail "pictures past the end were refused without naming them: $(cat "$WORK/unreached/err")"
[ ! -e "$WORK/unreached/ScreenShot-0.bmp" ] || fail "a refused playback played"
echo "demo seek e2e: all passed"
