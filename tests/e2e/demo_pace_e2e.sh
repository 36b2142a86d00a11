#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A recording keeps the pace it ran at. A game recorded with --pace steady on
# a 144 Hz display (the preloaded display clock) while W is held plays back
# as fast as it can, on a display of no rate, to the recording's summary;
# the pictures after a clip's start (--timedemo and --video), and after steps
# back while paused (which put back a kept state), are those of the unbroken
# playback. A recording under a settings file's `pace = steady` is steady
# too. A steady walk made a video at 144 frames a second shows a new picture
# in every frame. A real version-2 recording, which holds no pace, still plays a step a
# frame to its recorded end.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DISPLAY_CLOCK=${DISPLAY_CLOCK:?the display clock library to preload}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
DEMO_REWRITE=${DEMO_REWRITE:?the demo rewriter}
VERSION2=${VERSION2:?a real version-2 recording}
export MESA_SHADER_CACHE_DISABLE=true
W=87

# Records a game into $WORK/$1.demo on a display of $HZ Hz (144 unless set)
# with the further options given, W held for $2 seconds; its summary in
# $WORK/$1.out.
record() {
  local name=$1 held=$2
  shift 2
  # The checked build's sanitizer would refuse to start behind the preloaded
  # clock, which replaces no call it watches.
  GAME_OPTIONS="--windowed --record $WORK/$name.demo $*" DISPLAY_CLOCK_HZ=${HZ:-144} \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$DISPLAY_CLOCK start_game "$DATA" >"$WORK/$name.out"
  hold w "$held"
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "recording $name ended with code $EXIT_CODE"
  grep -q '^demo: ' "$WORK/$name.out" || fail "recording $name printed no summary: $(cat "$WORK/$name.out")"
}

record steady 2.5 --pace steady
[ "$("$DEMO_REWRITE" pace "$WORK/steady.demo")" = steady ] || fail "--pace steady recorded no steady pace"
echo "recorded: $(grep '^demo: ' "$WORK/steady.out")"

# Frames while W was held: a clip from 0.4 s before its last one, and steps
# back from 0.2 s before it, several kept states into the demo.
frames_before_last_held "$WORK/steady.demo" $W 400 70
CLIPPED=("$CLIP" "$((CLIP + 1))" "$((CLIP + 5))")
VIDEOED=("$VIDEO1" "$VIDEO2")
STEPPED=("$((STEP - 1))" "$((STEP - 2))")

play whole --timedemo "$WORK/steady.demo" --screenshots-at "$(list "${CLIPPED[@]}" "${VIDEOED[@]}" "${STEPPED[@]}")"
same_summary whole steady
grep -q '^timedemo: ' "$WORK/whole.out" || fail "the timedemo gave no frame rates"

play clip --timedemo "$WORK/steady.demo" --from "$(seconds "$CLIP_MS")" --screenshots-at "$(list "${CLIPPED[@]}")"
for frame in "${CLIPPED[@]}"; do same_picture clip "$frame"; done

# The video's clip, made with no display.
(unset DISPLAY WAYLAND_DISPLAY
  play video --play "$WORK/steady.demo" --video clip.mkv --video-rate 24 --from "$(seconds "$CLIP_MS")" \
    --to "$(seconds "$LAST_MS")" --screenshots-at "$(list "${VIDEOED[@]}")")
[ -s "$WORK/video/clip.mkv" ] || fail "the clip's video was not made"
# In the optimised configuration the video's context, made with no display,
# has another depth buffer than the window's, so its pictures differ from a
# window's in a few thousand pixels whatever the pace: compared only here.
if [ "${CONFIGURATION:-current}" = current ]; then
  for frame in "${VIDEOED[@]}"; do same_picture video "$frame"; done
else
  echo "the optimised configuration's video pictures are not a window's: not compared"
fi

# A steady walk recorded on a 60 Hz display, made a video at 144 frames a
# second: a frame of the demo lasts two or three of the video's, and each of
# them shows a new picture, drawn where it falls between the steps.
HZ=60 record walk60 1.2 --pace steady
walk_ms=$("$DEMO_TIMES" started "$WORK/walk60.demo" "$("$DEMO_REWRITE" last-held "$WORK/walk60.demo" $W)")
(unset DISPLAY WAYLAND_DISPLAY
  play walk-video --play "$WORK/walk60.demo" --video walk.mkv --video-rate 144 \
    --from "$(seconds $((walk_ms - 800)))" --to "$(seconds $((walk_ms - 100)))")
read -r repeated pictures < <(ffmpeg -v error -i "$WORK/walk-video/walk.mkv" -map 0:v -f framemd5 - |
  awk -F, '!/^#/ { if ($NF == last) n++; last = $NF; total++ } END { print n + 0, total + 0 }')
echo "a steady walk at 144 frames a second: $repeated of $pictures frames repeat the one before"
[ "$pictures" -ge 90 ] || fail "the walk's video holds only $pictures frames"
[ "$repeated" = 0 ] || fail "$repeated of the walk video's $pictures frames repeat the one before"

# Paused at once after the step's start, then stepped back past it.
step_back_pictures "$WORK/steady.demo" "$STEP_MS" "$STEP" "${STEPPED[@]}"
for frame in "${STEPPED[@]}"; do same_picture steps "$frame"; done

# The settings file's pace, with no --pace.
mkdir -p "$XDG_CONFIG_HOME/vantrel"
printf '[display]\npace = steady\n' >"$XDG_CONFIG_HOME/vantrel/settings.ini"
record from-settings 0.5
[ "$("$DEMO_REWRITE" pace "$WORK/from-settings.demo")" = steady ] || fail "pace = steady recorded no steady pace"
rm "$XDG_CONFIG_HOME/vantrel/settings.ini"
play settings-played --timedemo "$WORK/from-settings.demo"
[ "$(grep '^demo: ' "$WORK/settings-played.out")" = "$(grep '^demo: ' "$WORK/from-settings.out")" ] ||
  fail "the settings file's steady recording played back otherwise"

# A version-2 recording holds no pace: one step a frame, as recorded.
if [ "${CONFIGURATION:-current}" = current ]; then
  [ "$("$DEMO_REWRITE" pace "$VERSION2")" = none ] || fail "the version-2 recording holds a pace"
  play version2 --timedemo "$VERSION2"
  [ "$(grep '^demo: ' "$WORK/version2.out")" = 'demo: score 0, quit, 166 frames, game time 2.780 s' ] ||
    fail "the version-2 recording played to '$(grep '^demo: ' "$WORK/version2.out")'"
else
  echo "the version-2 recording plays only in the current configuration: not played"
fi
echo "demo pace e2e: all passed"
