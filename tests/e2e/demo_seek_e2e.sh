#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Seeking in a playback and clips of a demo: the first picture after a jump
# forward (a clip's start), after a jump back and after steps back while
# paused is, pixel for pixel, the picture an unbroken playback shows for that
# frame, and a playback that seeks both ways still ends as the recording did;
# F8 on a paused playback writes that same picture; a clip stops at --to and
# says where, and its timedemo names the demo's frames; a clip past the
# demo's end is refused with its length, one with nothing to play with where
# the demo starts, and pictures of frames past it with its last frame. Pictures come from --screenshots-at, which writes each frame only the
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
F8_FRAME=$((FROM_40 - 3))
FRAMES=("$CLIP_START" "$((CLIP_START + 1))" "$((CLIP_START + 10))" "$SEEK_BACK" "$FROM_30" "${STEPPED[@]}" "$F8_FRAME")
list() { local IFS=,; echo "$*"; }

# Frame $2's picture in run $1 is the unbroken playback's.
same_picture() {
  local picture=$WORK/$1/ScreenShot-$2.bmp
  [ -s "$picture" ] || fail "$1 wrote no picture of frame $2"
  cmp -s "$picture" "$WORK/whole/ScreenShot-$2.bmp" ||
    fail "$1 showed frame $2 otherwise than an unbroken playback"
}

launch_in whole --timedemo "$GOLDEN" --screenshots-at "$(list "${FRAMES[@]}")"
ended_with 0 whole

# A clip run as fast as it can: the game is simulated unseen up to 20 s.
BEFORE_CLIP=$((CLIP_START - 1))
launch_in clip --timedemo "$GOLDEN" --from 20 --to 0:30 \
  --screenshots-at "$(list "$BEFORE_CLIP" "$CLIP_START" "$((CLIP_START + 1))" "$((CLIP_START + 10))")"
ended_with 0 clip
for frame in "$CLIP_START" "$((CLIP_START + 1))" "$((CLIP_START + 10))"; do
  same_picture clip "$frame"
done
[ -e "$WORK/clip/ScreenShot-$BEFORE_CLIP.bmp" ] && fail "the clip showed frame $BEFORE_CLIP, before its start"
grep -q "^demo: stopped at 0:30\.[01] (frame [0-9]*), as --to asked$" "$WORK/clip/out" ||
  fail "the clip did not say where it stopped: $(cat "$WORK/clip/out")"
# Its frames are the demo's, as --screenshots-at numbers them: the slowest
# lie between the clip's first frame, left out, and the frame it stopped at.
timed=$(sed -n "s/^timedemo: .* leaving out frame $CLIP_START; slowest frames after it: //p" "$WORK/clip/out")
[ -n "$timed" ] || fail "the clip's timedemo did not count from the demo's frame $CLIP_START: $(cat "$WORK/clip/out")"
STOPPED=$(sed -n 's/^demo: stopped at .* (frame \([0-9]*\)), as --to asked$/\1/p' "$WORK/clip/out")
for frame in ${timed//,/ }; do
  [ "$frame" -gt "$CLIP_START" ] && [ "$frame" -lt "$STOPPED" ] ||
    fail "the clip's timedemo named frame $frame, outside the clip's $CLIP_START to $STOPPED"
done

# Back: from 30 s, three jumps of 5 s back land before 25 s, which then plays
# from the state kept on the way up; End then jumps to the last 5 s, and the
# run ends as the recording did.
launch_in back --play "$GOLDEN" --from 30 --screenshots-at "$(list "$FROM_30" "$SEEK_BACK")"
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
XDG_DATA_HOME=$WORK/steps-data launch_in steps --play "$GOLDEN" --from 40 --screenshots-at "$(list "$FROM_40" "${STEPPED[@]}")"
GAME_WINDOW=$(wait_window "Vantrel 1.0")
wait_file "$WORK/steps/ScreenShot-$FROM_40.bmp" 30
step_back_until "$WORK/steps/ScreenShot-${STEPPED[1]}.bmp" 40 0.1
# F8 while paused pictures the frame on the screen, named by its number;
# again, the name is taken and the picture goes to the data folder. Both
# paths are told on standard output.
xdotool key comma
xdotool key "$(key_code F8)"
wait_file "$WORK/steps/ScreenShot-$F8_FRAME.bmp" 10
xdotool key "$(key_code F8)"
wait_file "$WORK/steps-data/vantrel/ScreenShot-$F8_FRAME.bmp" 10
# Still paused: the wait watches SIGTERM as every wait does.
kill -TERM "$GAME_PID"
ended_with 0 steps
for frame in "${STEPPED[@]}" "$F8_FRAME"; do
  same_picture steps "$frame"
done
cmp -s "$WORK/steps-data/vantrel/ScreenShot-$F8_FRAME.bmp" "$WORK/whole/ScreenShot-$F8_FRAME.bmp" ||
  fail "F8 again pictured frame $F8_FRAME otherwise"
[ "$(grep '^screenshot saved as ' "$WORK/steps/out")" = "screenshot saved as ScreenShot-$F8_FRAME.bmp
screenshot saved as $WORK/steps-data/vantrel/ScreenShot-$F8_FRAME.bmp" ] ||
  fail "F8 did not tell the pictures' paths: $(cat "$WORK/steps/out")"

# Past the end: refused before any window, with the demo's length; so is a
# clip that ends before the first frame, watched or timed, as a video's is.
launch_in late --play "$GOLDEN" --from 0:50
ended_with 2 late
grep -q "is 0:49.9 long: --from 0:50.0 is past its end" "$WORK/late/err" ||
  fail "a clip past the end was refused without the demo's length: $(cat "$WORK/late/err")"
for mode in --play --timedemo; do
  launch_in empty "$mode" "$GOLDEN" --to 0.001
  ended_with 2 empty
  grep -q "starts its first frame at 0:00.3: --to 0:00.0 leaves nothing to play" "$WORK/empty/err" ||
    fail "$mode of a clip with nothing to play was not refused: $(cat "$WORK/empty/err")"
done
# So is a picture of a frame the demo never reaches (its last is 387).
launch_in unreached --timedemo "$GOLDEN" --screenshots-at 0,387,388,400
ended_with 2 unreached
grep -q "ends at frame 387: --screenshots-at frames 388,400 are past its end" "$WORK/unreached/err" ||
  fail "pictures past the end were refused without naming them: $(cat "$WORK/unreached/err")"
[ ! -e "$WORK/unreached/ScreenShot-0.bmp" ] || fail "a refused playback played"
echo "demo seek e2e: all passed"
