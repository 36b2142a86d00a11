#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# --from and --to with --video: a clip of the golden demo is an exact cut of
# its whole video, frame for frame over the clip's times and sample for
# sample over those frames' times, both streams starting at 0, and the game
# stops once the clip is complete; a clip to the end holds the whole
# video's last frames; a time past the demo's end is refused, naming its
# length, with no file left.
source "$(dirname "$0")/lib.sh"
GOLDEN=${GOLDEN:?the golden demo}
export MESA_SHADER_CACHE_DISABLE=true
unset DISPLAY WAYLAND_DISPLAY

golden_demo_plays_here "nothing to export"
RATE=24
SIZE=160x100  # the recording's 16:10, small enough to stay quick
FRAME_BYTES=$((160 * 100 * 3))
SAMPLE_BYTES=8  # two 32-bit floats

# Exports the golden demo to $WORK/out/$1 with the further options given; its
# code in CODE, its outputs in $WORK/video.out and $WORK/video.err.
export_video() {
  local name=$1
  shift
  rm -rf "$WORK/out"
  mkdir -p "$WORK/out"
  CODE=0
  (cd "$WORK/out" && exec "$GAME" --play "$GOLDEN" --video "$name" --video-size $SIZE --video-rate $RATE "$@" \
    >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
}

# $1 decoded at the file's own clock from time 0 into $2.rgb (one frame each
# 1/RATE s, a late start filled with the first) and $2.raw (stereo floats at
# 48 kHz, a late start filled with silence).
decode() {
  ffmpeg -y -v error -i "$1" -map 0:v -vf "fps=$RATE:start_time=0" -f rawvideo -pix_fmt rgb24 "$2.rgb"
  ffmpeg -y -v error -i "$1" -map 0:a -af aresample=async=1:first_pts=0 -f f32le "$2.raw"
  [ "$(ffprobe -v error -show_entries stream=start_time -of csv=p=0 "$1" | paste -sd' ')" = "0.000000 0.000000" ] ||
    fail "$1's streams start at $(ffprobe -v error -show_entries stream=start_time -of csv=p=0 "$1" | paste -sd' ')"
}

frames_of() { echo $(($(stat -c %s "$1.rgb") / FRAME_BYTES)); }
samples_of() { echo $(($(stat -c %s "$1.raw") / SAMPLE_BYTES)); }

# The clip decoded at $1 holds exactly the whole video's frames [$2, $3) and
# samples [$4, $5).
same_as_whole() {
  local clip=$1 first=$2 end=$3 first_sample=$4 end_sample=$5
  [ "$(frames_of "$clip")" = $((end - first)) ] ||
    fail "$clip holds $(frames_of "$clip") frames, not the whole video's $first to $end"
  cmp -s "$clip.rgb" <(tail -c +$((first * FRAME_BYTES + 1)) "$WORK/whole.rgb" |
    head -c $(((end - first) * FRAME_BYTES))) ||
    fail "$clip's frames differ from the whole video's $first to $end"
  [ "$(samples_of "$clip")" = $((end_sample - first_sample)) ] ||
    fail "$clip holds $(samples_of "$clip") samples, not the whole video's $first_sample to $end_sample"
  cmp -s "$clip.raw" <(tail -c +$((first_sample * SAMPLE_BYTES + 1)) "$WORK/whole.raw" |
    head -c $(((end_sample - first_sample) * SAMPLE_BYTES))) ||
    fail "$clip's sound differs from the whole video's samples $first_sample to $end_sample"
  echo "$clip: frames $first to $end ($((end - first))), samples $first_sample to $end_sample" \
    "($((end_sample - first_sample))) equal the whole video's"
}

export_video whole.mkv
[ "$CODE" = 0 ] || fail "the whole export ended with code $CODE: $(cat "$WORK/video.err")"
decode "$WORK/out/whole.mkv" "$WORK/whole"
# 49.858 s: ceil(49.858 x 24) frames, 49 858 x 48 samples.
[ "$(frames_of "$WORK/whole")" = 1197 ] && [ "$(samples_of "$WORK/whole")" = 2393184 ] ||
  fail "the whole video holds $(frames_of "$WORK/whole") frames and $(samples_of "$WORK/whole") samples"

# Both times between frames: frames 253 (10.542 s) to 480 (20.000 s), and the
# sound from frame 253's time to frame 481's, not from 10.52 s to 20.01 s.
export_video clip.mkv --from 10.52 --to 0:20.01
[ "$CODE" = 0 ] || fail "the clip's export ended with code $CODE: $(cat "$WORK/video.err")"
decode "$WORK/out/clip.mkv" "$WORK/clip"
same_as_whole "$WORK/clip" 253 481 $((253 * 2000)) $((481 * 2000))
grep -Eq '^video: 9\.50 s, ' "$WORK/video.err" ||
  fail "the closing line does not give the clip's 228 frames: $(cat "$WORK/video.err")"
# Stopped once the clip's last sound (20.042 s) was rendered, within a second
# rather than at the demo's end.
stopped=$(sed -n 's/^demo: stopped at 0:\([0-9.]*\) (frame [0-9]*), as --to asked$/\1/p' "$WORK/video.out")
[ -n "$stopped" ] || fail "no line of where the game stopped: $(cat "$WORK/video.out")"
awk -v t="$stopped" 'BEGIN { exit !(t >= 20.0 && t < 21.1) }' ||
  fail "the game stopped at $stopped s, not within a second after the clip's end"

# From 40 s to the end: the whole video's last 237 frames, and the demo's own
# summary, since it played to its end.
export_video rest.mkv --from 40
[ "$CODE" = 0 ] || fail "the clip to the end ended with code $CODE: $(cat "$WORK/video.err")"
grep -qx 'demo: score 1, lost, 388 frames, game time 49.858 s' "$WORK/video.out" ||
  fail "the clip to the end did not end as the recording: $(cat "$WORK/video.out")"
decode "$WORK/out/rest.mkv" "$WORK/rest"
same_as_whole "$WORK/rest" 960 1197 1920000 2393184

# Past the end, or at it where no frame is left: refused before any file is
# made, the demo's length named.
while IFS='|' read -r times refusal; do
  read -ra options <<<"$times"
  export_video late.mkv "${options[@]}"
  [ "$CODE" = 2 ] || fail "$times ended with code $CODE: $(cat "$WORK/video.err")"
  grep -qxF "vantrel: $GOLDEN: $refusal" "$WORK/video.err" || fail "$times was refused as '$(cat "$WORK/video.err")'"
  [ -z "$(ls -A "$WORK/out")" ] || fail "$times left $(ls -A "$WORK/out")"
done <<'EOF'
--from 60|is 0:49.9 long: --from 1:00.0 is past its end
--to 0:50|is 0:49.9 long: --to 0:50.0 is past its end
--to 0.001|starts its first frame at 0:00.3: --to 0:00.0 leaves nothing to play
--from 49.858|holds no frame of the video between --from and --to at 24 frames a second
EOF
echo "PASS"
