#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The music a playback plays after a seek is the music an unbroken playback
# plays there: a clip from 20 s (a seek forward) and, paused after 30 s,
# Home and two jumps forward to near 10 s (a seek back), each recorded as
# played in real time through OpenAL Soft's wave writer, take up the sound
# of the golden demo's video export at the game time of their first heard
# frame, within one mixing block, and follow it sample for sample for a
# second; the same checks against the export moved 100 ms later fail.
#
# The effects are silent here: in real time a sound that a later frame
# starts sounds from the device's next mixing block, up to a block after the
# sample the export starts it at, so it would not line up sample for sample
# with the export however right the seek is. The points are chosen where
# no song starts within the second compared, for the same reason.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
SOUND_ALIGNMENT=${SOUND_ALIGNMENT:?the sound_alignment tool}
GOLDEN=${GOLDEN:?the golden demo}
export MESA_SHADER_CACHE_DISABLE=true

golden_demo_plays_here "nothing to seek in"
# OpenAL Soft's period, the block the wave writer mixes at a time (sample
# frames), as the capture below sets it.
BLOCK=1024
# Residual after alignment, in per cent of the music's RMS: 0.8 is measured
# after the seek forward and 1.9 after the seek back; a music 100 ms out
# leaves 9.5 and more.
RESIDUAL_BOUND=4

# The art, and the music with every effect silent.
mkdir -p "$WORK/music/sounds"
cp -r "$DATA/art" "$WORK/music/"
for sound in "$DATA"/sounds/*.wav; do
  case $(basename "$sound" .wav) in
    Track* | Story | Intro) cp "$sound" "$WORK/music/sounds/" ;;
    *) sox -n -r 22050 -c 1 -b 16 "$WORK/music/sounds/$(basename "$sound")" trim 0 0.3 ;;
  esac
done

# The whole demo's sound, from its video, decoded at the file's own clock.
(cd "$WORK/music" && env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" --play "$GOLDEN" --video whole.mkv \
  --video-size 160x100 --video-rate 24 >"$WORK/export.out" 2>"$WORK/export.err") ||
  fail "the export ended with code $?: $(cat "$WORK/export.err")"
ffmpeg -y -v error -i "$WORK/music/whole.mkv" -map 0:a -af aresample=async=1:first_pts=0 -f f32le "$WORK/whole.raw"
rm "$WORK/music/whole.mkv"

# What a playback plays goes to $WORK/$1.wav, as the export's sound is: 48 kHz
# stereo floats. OpenAL's output limiter is off: its look-ahead delays a
# device's output by 1 ms, and the export's loopback has none.
capture_to() {
  capture_to_file "$WORK/$1.wav" "channels = stereo" "sample-type = float32" "frequency = 48000" \
    "period_size = $BLOCK" "output-limiter = false"
}

# Runs the game on the music in the background with the options given.
launch() {
  (cd "$WORK/music" && exec "$GAME" "$@" >"$WORK/game.out" 2>"$WORK/game.err") &
  GAME_PID=$!
}

# Waits up to 120 s (a loaded machine plays slowly) for the game to end
# with code 0.
ended_well() {
  local code=0
  for _ in $(seq 1200); do
    game_ended && break
    sleep 0.1
  done
  game_ended || fail "the playback did not end within 120 s"
  wait "$GAME_PID" || code=$?
  GAME_PID=
  [ "$code" = 0 ] || fail "the playback ended with code $code: $(cat "$WORK/game.err")"
}

# Bytes of sound the wave writer has written so far.
captured() {
  stat -c %s "$WORK/$1.wav" 2>/dev/null || echo 0
}

# Where the capture $1 takes up the export $2 at game time $3 ms: fails
# unless within a block of it and close to it for a second; prints the
# measurement either way (or, with "must-fail", passes only when it fails).
compare() {
  local line onset offset residual
  line=$("$SOUND_ALIGNMENT" "$WORK/$1.raw" "$2" "$3")
  read -r _ onset _ offset _ residual <<<"$line"
  expect_number "$offset" "the alignment of $1"
  expect_number "$residual" "the residual of $1"
  echo "$1 against $(basename "$2") at $3 ms: $line"
  if [ "${offset#-}" -le "$BLOCK" ] && awk -v r="$residual" -v b="$RESIDUAL_BOUND" 'BEGIN { exit !(r <= b) }'; then
    [ "${4:-}" != must-fail ] || fail "$1 passed against $(basename "$2"), which is 100 ms late"
  else
    [ "${4:-}" = must-fail ] || fail "$1 is not the export's sound at $3 ms: $line"
  fi
}

# Forward: a clip from 20 s. The frames before it run unheard, and the first
# heard frame's music is put where it stands at that frame's start.
read -r first < <("$DEMO_TIMES" frame "$GOLDEN" 20000)
read -r forward_ms < <("$DEMO_TIMES" started "$GOLDEN" "$first")
capture_to forward
launch --play "$GOLDEN" --from 20 --to 24
ended_well
ffmpeg -y -v error -i "$WORK/forward.wav" -f f32le "$WORK/forward.raw"
compare forward "$WORK/whole.raw" "$forward_ms"

# Control: the export moved 100 ms (4800 samples) later, its length kept.
{ head -c $((4800 * 8)) /dev/zero && head -c -$((4800 * 8)) "$WORK/whole.raw"; } >"$WORK/late.raw"
compare forward "$WORK/late.raw" "$forward_ms" must-fail

# Back: paused after 30 s, Home goes back to the start and two jumps of 5 s
# forward land near 10 s, each seen before the next key; Space goes on
# from there. The frames after the start run unheard from the state kept
# there, and the first heard frame, the one after the landing, puts the
# music where it stands at that frame's start.
read -r from_30 < <("$DEMO_TIMES" frame "$GOLDEN" 30000)
read -r start_ms < <("$DEMO_TIMES" started "$GOLDEN" 0)
read -r jump_1 < <("$DEMO_TIMES" frame "$GOLDEN" $((start_ms + 5000)))
read -r jump_1_ms < <("$DEMO_TIMES" started "$GOLDEN" "$jump_1")
read -r jump_2 < <("$DEMO_TIMES" frame "$GOLDEN" $((jump_1_ms + 5000)))
read -r back_ms < <("$DEMO_TIMES" started "$GOLDEN" $((jump_2 + 1)))
capture_to back
launch --play "$GOLDEN" --from 30 --screenshots-at "$from_30,0,$jump_1,$jump_2"
GAME_WINDOW=$(wait_window "Vantrel 1.0")
wait_file "$WORK/music/ScreenShot-$from_30.bmp" 60
# Sound comes in real time whatever the game does: waits go by how much of
# it has been written, however slowly the game runs meanwhile.
bytes_per_second=$((48000 * 2 * 4))
sound_for() {
  local until_bytes=$(($(captured back) + $1 * bytes_per_second))
  while [ "$(captured back)" -lt "$until_bytes" ] && ! game_ended; do sleep 0.1; done
}
sound_for 1
xdotool key space Home
wait_file "$WORK/music/ScreenShot-0.bmp" 60
xdotool key Right
wait_file "$WORK/music/ScreenShot-$jump_1.bmp" 60
xdotool key Right
wait_file "$WORK/music/ScreenShot-$jump_2.bmp" 60
xdotool key space
sound_for 3
hold_until Escape 60 game_ended || fail "the playback did not end within 60 s of Escape"
ended_well
ffmpeg -y -v error -i "$WORK/back.wav" -f f32le "$WORK/back.raw"
compare back "$WORK/whole.raw" "$back_ms"
compare back "$WORK/late.raw" "$back_ms" must-fail
echo "demo seek sound e2e: all passed"
