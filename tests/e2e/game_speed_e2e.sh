#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A game at game_speed = 60 is the same game, slower. Recorded on a 60 Hz
# display with vsync on, where the game's own speed takes a step a frame, a
# held W walks 36 units a second (60 % of 60, the steps following game
# time). The demo keeps the speed: played back as fast as it can and under
# a settings file of full speed, it ends as recorded; the pictures after a
# clip's start (--timedemo --from), after steps back while paused (which put
# back a kept state) and the video's (--video, made with no display) are
# those of the unbroken playback, and the video ends with the recording's
# summary too.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DISPLAY_CLOCK=${DISPLAY_CLOCK:?the display clock library to preload}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
DEMO_REWRITE=${DEMO_REWRITE:?the demo rewriter}
export MESA_SHADER_CACHE_DISABLE=true
W=87

mkdir -p "$XDG_CONFIG_HOME/vantrel"
printf '[game]\ngame_speed = 60\n' >"$XDG_CONFIG_HOME/vantrel/settings.ini"
# The checked build's sanitizer would refuse to start behind the preloaded
# clock, which replaces no call it watches.
GAME_OPTIONS="--windowed --record $WORK/slow.demo" DISPLAY_CLOCK_HZ=60 DISPLAY_CLOCK_LOG=$WORK/camera.log \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD=$DISPLAY_CLOCK start_game "$DATA" >"$WORK/slow.out"
hold w 2
quit_game
[ "$EXIT_CODE" = 0 ] || fail "the recording ended with code $EXIT_CODE"
grep -q '^demo: ' "$WORK/slow.out" || fail "the recording printed no summary: $(cat "$WORK/slow.out")"
echo "recorded: $(grep '^demo: ' "$WORK/slow.out")"
walked=($(per_second "$WORK/camera.log" walked))
echo "at game speed 60 on a 60 Hz display: ${walked[0]} units a second at ${walked[1]} pictures a second"
[ "${walked[0]}" != none ] || fail "W walked nowhere"
awk -v w="${walked[0]}" 'BEGIN { exit !(w >= 36 * 0.98 && w <= 36 * 1.02) }' ||
  fail "W walked ${walked[0]} units a second at game speed 60, not 36"
# A playback takes the demo's speed, not the player's.
printf '[game]\ngame_speed = 100\n' >"$XDG_CONFIG_HOME/vantrel/settings.ini"

# Frames while W was held: a clip from 0.6 s before its last one, and steps
# back from 0.2 s before it, past a kept state.
frames_before_last_held "$WORK/slow.demo" $W 600
CLIPPED=("$CLIP" "$((CLIP + 1))" "$((CLIP + 5))")
STEPPED=("$((STEP - 1))" "$((STEP - 2))")
VIDEOED=("$VIDEO1" "$VIDEO2")

play whole --timedemo "$WORK/slow.demo" --screenshots-at "$(list "${CLIPPED[@]}" "${STEPPED[@]}" "${VIDEOED[@]}")"
same_summary whole slow
play clip --timedemo "$WORK/slow.demo" --from "$(seconds "$CLIP_MS")" --screenshots-at "$(list "${CLIPPED[@]}")"
for frame in "${CLIPPED[@]}"; do same_picture clip "$frame"; done

# Paused at once after the step's start, then stepped back past it.
step_back_pictures "$WORK/slow.demo" "$STEP_MS" "$STEP" "${STEPPED[@]}"
for frame in "${STEPPED[@]}"; do same_picture steps "$frame"; done

(unset DISPLAY WAYLAND_DISPLAY
  play video --play "$WORK/slow.demo" --video slow.mkv --video-rate 24 --screenshots-at "$(list "${VIDEOED[@]}")")
[ -s "$WORK/video/slow.mkv" ] || fail "the video was not made"
same_summary video slow
# In the optimised configuration the video's context, made with no display,
# has another depth buffer than the window's: its pictures are compared only
# here.
if [ "${CONFIGURATION:-current}" = current ]; then
  for frame in "${VIDEOED[@]}"; do same_picture video "$frame"; done
else
  echo "the optimised configuration's video pictures are not a window's: not compared"
fi
echo "game speed e2e: all passed"
