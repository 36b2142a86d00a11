#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A game as a player sees and hears it: the waiting screen with the resting
# balls and the new-game hint, F4 starting the song and launching the balls,
# the gunshot, the jump, the song step, and Escape ending with code 0.
# Sound is checked in OpenAL Soft's captured mix, with every sound file a
# tone of its own pitch.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tone_sounds.sh"
DATA=${DATA:?folder with the generated art/}
LAUNCH_SOUND=${LAUNCH_SOUND:-yes}  # the optimised configuration launches in silence
START_MODE=${START_MODE:-1680x1050}

mkdir -p "$WORK/game"
cp -r "$DATA/art" "$WORK/game/"
make_tone_sounds "$WORK/game"
capture_sound
start_game "$WORK/game"
sleep 2

screenshot waiting
# Regions in fractions of the picture: the view is the same at any size;
# only the texts sit at fixed pixels of the display mode.
size=$(image_size "$WORK/waiting.bmp")
[ "$size" = "$START_MODE" ] || fail "screenshot is $size, not $START_MODE"
W=${size%x*}
H=${size#*x}
region() { echo "$(($1 * W / 100))x$(($2 * H / 100))+$(($3 * W / 100))+$(($4 * H / 100))"; }
# Ball centres at rest: 53.5 above the eye, 550 away, in a 45-degree view.
BALL_ROW=$((H * 3824 / 10000))

textured_world_seen "$WORK/waiting.bmp"
read -r r g b <<<"$(mean_rgb "$WORK/waiting.bmp" "$(region 24 9 38 62)")"
[ "$b" -gt $((r + 40)) ] && [ "$b" -gt "$g" ] || fail "no water in front: $r $g $b"
runs=$(ball_runs "$WORK/waiting.bmp" "$BALL_ROW")
[ "$runs" -ge 15 ] || fail "only $runs resting balls seen along the far wall"
text=$(black_percent "$WORK/waiting.bmp" 352x32+320+730)
[ "$text" -ge 5 ] || fail "no 'Press [F4] for a new game' text ($text% black)"
score=$(black_percent "$WORK/waiting.bmp" 110x32+0+10)
[ "$score" -le 1 ] || fail "a score shows before the game started ($score% black)"

# F1 through every resolution back to the first: each opening makes the
# textures and the world list again from unchanged grids, so the world looks
# the same (now windowed: the test display offers only the first mode).
WINDOW_SIZE=$(geometry)
answer_box_after F1 "Project Morvath Error" Return
wait_resized
for _ in $(seq 8); do
  [ "$WINDOW_SIZE" = "$START_MODE" ] && break
  next_resolution
done
[ "$WINDOW_SIZE" = "$START_MODE" ] || fail "eight presses of F1 did not come back to $START_MODE"
sleep 1
screenshot remade
# Mean colours of region $1 in both pictures, each channel within $2.
similar() {
  local a b
  read -r -a a <<<"$(mean_rgb "$WORK/waiting.bmp" "$1")"
  read -r -a b <<<"$(mean_rgb "$WORK/remade.bmp" "$1")"
  for i in 0 1 2; do
    [ "$(( a[i] > b[i] ? a[i] - b[i] : b[i] - a[i] ))" -le "$2" ] || {
      echo "mean colours ${a[*]} before, ${b[*]} after" >&2
      return 1
    }
  done
}
similar "$(region 100 9 0 42)" 12 || fail "the walls changed after the mode changes"
similar "$(region 18 7 0 92)" 12 || fail "the terrain changed after the mode changes"
# The water and the dome turn a step every frame, so the faster the frames the
# further they have turned by the second picture: the water's mean green
# moves by some 15, the dome's mean red as much, as other clouds come into
# view. Without their textures the water and the dome would be a flat white
# or grey, far from the blue.
similar "$(region 24 9 38 62)" 30 || fail "the water changed after the mode changes"
read -r r g b <<<"$(mean_rgb "$WORK/remade.bmp" "$(region 24 9 38 62)")"
[ "$b" -gt $((r + 40)) ] && [ "$b" -gt "$g" ] || fail "no water in front after the mode changes: $r $g $b"
similar "$(region 100 24 0 0)" 30 || fail "the sky changed after the mode changes"
read -r r g b <<<"$(mean_rgb "$WORK/remade.bmp" "$(region 100 24 0 0)")"
[ "$b" -gt $((r + 40)) ] || fail "no sky at the top after the mode changes: $r $g $b"
runs=$(ball_runs "$WORK/remade.bmp" "$BALL_ROW")
[ "$runs" -ge 15 ] || fail "the resting balls are gone after the mode changes ($runs seen)"

hold F4
sleep 1.2
screenshot playing
# No ball can reach the player within 2.5 s of its launch. From here on F4 is
# held, which relaunches every ball each frame, so no ball ever does and the
# game cannot end by chance before the test is done with it.
xdotool keydown "$(key_code F4)"
runs=$(ball_runs "$WORK/playing.bmp" "$BALL_ROW")
[ "$runs" -le 8 ] || fail "the balls did not leave their row ($runs still there)"
text=$(black_percent "$WORK/playing.bmp" 352x32+320+730)
[ "$text" -le 2 ] || fail "the new-game hint still shows ($text% black)"
score=$(black_percent "$WORK/playing.bmp" 110x32+0+10)
[ "$score" -ge 5 ] || fail "no score line after F4 ($score% black)"

hold F5
sleep 1
hold space 0.1
sleep 2
hold Right
sleep 2.5
quit_game
xdotool keyup "$(key_code F4)"
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"

# The capture runs from the sound device's opening to the end of the game;
# F4 is where the first song starts.
length=$(capture_length)
heard() { tone_heard "$1" "$2" "$3"; }
fail_heard() {
  sound_timeline $STORY_HZ $INTRO_HZ $SONG0_HZ $SONG1_HZ $GUNSHOT_HZ $JUMP_HZ $LANDING_HZ $LAUNCH_HZ
  fail "$@"
}
song=$(first_heard $SONG0_HZ)
[ -n "$song" ] || fail_heard "the first song was never heard"
after=$(awk -v s="$song" 'BEGIN { print s + 0.5 }')
rest=$(awk -v s="$after" -v l="$length" 'BEGIN { print l - s }')
heard $STORY_HZ 0 2 || fail_heard "the story was not heard at the start"
heard $INTRO_HZ 0 2 || fail_heard "the intro was not heard at the start"
before=$(awk -v s="$song" 'BEGIN { print s - 1 }')
heard $STORY_HZ "$before" 0.75 || fail_heard "the story was not playing up to F4"
heard $INTRO_HZ "$before" 0.75 || fail_heard "the intro was not playing up to F4"
! heard $STORY_HZ "$after" "$rest" || fail_heard "the story went on after F4"
! heard $INTRO_HZ "$after" "$rest" || fail_heard "the intro went on after F4"
heard $GUNSHOT_HZ "$song" "$rest" || fail_heard "the gunshot was not heard"
heard $JUMP_HZ "$song" "$rest" || fail_heard "the jump was not heard"
heard $LANDING_HZ "$song" "$rest" || fail_heard "the landing was not heard"
last=$(awk -v l="$length" 'BEGIN { print l - 1.5 }')
heard $SONG1_HZ "$last" 1 || fail_heard "Right did not step to the second song"
! heard $SONG0_HZ "$last" 1 || fail_heard "the first song went on after Right"
if [ "$LAUNCH_SOUND" = yes ]; then
  heard $LAUNCH_HZ 0 "$length" || fail_heard "no launch sound was heard"
else
  ! heard $LAUNCH_HZ 0 "$length" || fail_heard "a launch sound was heard in a build that launches in silence"
fi
echo "gameplay e2e: all passed"
