#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# --video with no X server and no sound device: the golden demo (version 1)
# becomes a lossless .mkv whose streams ffprobe knows, whose pictures equal
# the playback's screenshots and whose gunshots start with the frames that
# fired them; a second export decodes to the same frames and samples; a cut
# version-2 demo becomes a .webm up to its cut, and Matroska on standard
# output; names taken, unknown kinds, damaged demos, a read-only folder, a
# file limit and SIGTERM each leave no file behind.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
SOUND_ONSETS=${SOUND_ONSETS:?the sound_onsets tool}
GOLDEN=${GOLDEN:?the golden demo}
export MESA_SHADER_CACHE_DISABLE=true
unset DISPLAY WAYLAND_DISPLAY

if [ "${CONFIGURATION:-current}" != current ]; then
  echo "the golden demo plays only in the current configuration; nothing to export"
  exit 0
fi
RATE=24
# Small pictures where a test needs no more: the export stays quick.
SIZE=(--resolution 640x480)

# Runs the export in $WORK/out (made fresh) with the options given; its code
# in CODE, its outputs in $WORK/video.out and $WORK/video.err.
export_video() {
  rm -rf "$WORK/out"
  mkdir -p "$WORK/out"
  CODE=0
  (cd "$WORK/out" && exec "$GAME" "$@" >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
}

# Nothing in $WORK/out but the names given: no video, no temporary file.
only_files() {
  local left
  left=$(cd "$WORK/out" && ls -A | sort | paste -sd' ')
  [ "$left" = "$*" ] || fail "$WORK/out holds '$left', not '$*': $(cat "$WORK/video.err")"
}

probe() {
  ffprobe -v error -show_entries "$2" -of csv=p=0 "$1"
}

# Decoded streams, one checksum a frame or block of samples.
decoded() {
  ffmpeg -y -v error -i "$1" -map 0:v -map 0:a -f framemd5 -
}

# Everything but the gunshot is silent, so every sound that starts is a shot.
mkdir -p "$WORK/shots/sounds"
for sound in Track0 Track1 Track2 Track3 Track4 Track5 Track6 Story Intro jump jumpland treb3; do
  sox -n -r 22050 -c 1 -b 16 "$WORK/shots/sounds/$sound.wav" trim 0 0.5
done

# The three times to compare pictures at: for each, the output frame and the
# game frame current there.
mapfile -t current < <("$DEMO_TIMES" current "$GOLDEN" "$RATE" 12000 25000 37000)
[ "${#current[@]}" = 3 ] || fail "no frames to compare: ${current[*]}"
frames=$(printf '%s\n' "${current[@]}" | cut -d' ' -f2 | paste -sd,)

export_video --data "$WORK/shots" --play "$GOLDEN" --video golden.mkv "${SIZE[@]}" --video-rate $RATE \
  --screenshots-at "$frames"
[ "$CODE" = 0 ] || fail "the golden demo's export ended with code $CODE: $(cat "$WORK/video.err")"
grep -qx 'demo: score 1, lost, 388 frames, game time 49.858 s' "$WORK/video.out" ||
  fail "the export ended otherwise than the recording: $(cat "$WORK/video.out")"
grep -Eq '^video: 49\.88 s, [0-9.]+ MB, [0-9.]+ x real time; processor [0-9.]+ x wall time: drawing [0-9.]+ s, encoding [0-9.]+ s$' "$WORK/video.err" ||
  fail "no closing line: $(cat "$WORK/video.err")"
grep -q 'frame [0-9]' "$WORK/video.err" && fail "a progress line went to standard error, which is no terminal"
mv "$WORK/out/golden.mkv" "$WORK/golden.mkv"
mv "$WORK"/out/ScreenShot-*.bmp "$WORK/"

# Both streams, the rate, the size, the length within a frame of 49.858 s.
[ "$(probe "$WORK/golden.mkv" stream=codec_name | paste -sd' ')" = "ffv1 flac" ] ||
  fail "the streams are $(probe "$WORK/golden.mkv" stream=codec_name | paste -sd' ')"
[ "$(probe "$WORK/golden.mkv" stream=r_frame_rate | head -1)" = "$RATE/1" ] || fail "the frame rate is not $RATE"
[ "$(probe "$WORK/golden.mkv" stream=width,height | head -1)" = "640,480" ] || fail "the size is not 640 x 480"
[ "$(probe "$WORK/golden.mkv" stream=sample_rate,channels | tail -1)" = "48000,2" ] || fail "the sound is not 48 kHz stereo"
duration=$(probe "$WORK/golden.mkv" format=duration)
awk -v d="$duration" -v r=$RATE 'BEGIN { exit !(d >= 49.858 - 1 / r && d <= 49.858 + 1 / r) }' ||
  fail "the video lasts $duration s, not 49.858 s within a frame"

# Pixel for pixel the screenshots of the frames current at those times.
for line in "${current[@]}"; do
  read -r k n <<<"$line"
  ffmpeg -y -v error -i "$WORK/golden.mkv" -vf "select=eq(n\,$k)" -frames:v 1 -f rawvideo -pix_fmt rgb24 "$WORK/frame.rgb"
  ffmpeg -y -v error -i "$WORK/ScreenShot-$n.bmp" -f rawvideo -pix_fmt rgb24 "$WORK/shot.rgb"
  [ "$(stat -c %s "$WORK/frame.rgb")" = $((640 * 480 * 3)) ] || fail "output frame $k was not decoded"
  cmp -s "$WORK/frame.rgb" "$WORK/shot.rgb" || fail "output frame $k differs from the screenshot of frame $n"
done

# Every gunshot starts within 1 ms of the start of a frame run with fire held.
ffmpeg -y -v error -i "$WORK/golden.mkv" -map 0:a -f f32le "$WORK/sound.raw"
mapfile -t onsets < <("$SOUND_ONSETS" "$WORK/sound.raw" 48000 2)
[ "${#onsets[@]}" -ge 3 ] || fail "only ${#onsets[@]} gunshots were heard"
"$DEMO_TIMES" fire-starts "$GOLDEN" >"$WORK/fire.ms"
for onset in "${onsets[@]}"; do
  awk -v t="$onset" 'BEGIN { best = 1e9 } { d = t - $1; if (d < 0) d = -d; if (d < best) best = d }
    END { exit !(best <= 1) }' "$WORK/fire.ms" || fail "a gunshot starts at $onset ms, more than 1 ms from any frame that fired"
done
echo "${#onsets[@]} gunshots in step"

# The same demo again: the same frames and samples.
export_video --data "$WORK/shots" --play "$GOLDEN" --video again.mkv "${SIZE[@]}" --video-rate $RATE
[ "$CODE" = 0 ] || fail "the second export ended with code $CODE: $(cat "$WORK/video.err")"
cmp -s <(decoded "$WORK/golden.mkv") <(decoded "$WORK/out/again.mkv") || fail "two exports of the golden demo differ"

# A version-2 demo, cut after its first checkpoint: a .webm up to the cut.
"${DEMO_REWRITE:?the demo_rewrite tool}" jump "$GOLDEN" "$WORK/v2.demo" 0 0
head -c 16000 "$WORK/v2.demo" >"$WORK/cut.demo"
export_video --play "$WORK/cut.demo" --video cut.webm --video-size 160x120 --video-rate $RATE
[ "$CODE" = 0 ] || fail "the cut demo's export ended with code $CODE: $(cat "$WORK/video.err")"
grep -q "is cut short after 256 frames, where its recording stopped; the video ends there" "$WORK/video.err" ||
  fail "no word of the cut: $(cat "$WORK/video.err")"
[ "$(probe "$WORK/out/cut.webm" stream=codec_name | paste -sd' ')" = "vp9 opus" ] || fail "the .webm holds other streams"
[ "$(probe "$WORK/out/cut.webm" stream=width,height | head -1)" = "160,120" ] || fail "--video-size was not kept"

# Matroska on standard output, the summary on standard error.
export_video --play "$WORK/cut.demo" --video - --video-size 160x120 --video-rate $RATE
[ "$CODE" = 0 ] || fail "the export to standard output ended with code $CODE: $(cat "$WORK/video.err")"
grep -q '^demo: score 0, quit, 256 frames' "$WORK/video.err" || fail "no summary on standard error"
[ "$(probe "$WORK/video.out" stream=codec_name | paste -sd' ')" = "ffv1 flac" ] ||
  fail "standard output held no lossless Matroska video"

# Refused before anything is written, with code 2.
export_video --play "$GOLDEN" --video clip.avi
[ "$CODE" = 2 ] || fail "an unknown extension ended with code $CODE"
grep -qF "clip.avi: is not a kind of video the game makes: name it .webm, .mkv, .mp4, or -" "$WORK/video.err" ||
  fail "the unknown extension was told as '$(cat "$WORK/video.err")'"
only_files ""

cp "$GOLDEN" "$WORK/damaged.demo"
printf '\xff\xff\xff\xff' | dd of="$WORK/damaged.demo" bs=1 seek=9000 conv=notrunc status=none
export_video --play "$WORK/damaged.demo" --video clip.mkv
[ "$CODE" = 2 ] || fail "a damaged demo ended with code $CODE"
only_files ""

printf 'an earlier video\n' >"$WORK/out/taken.mkv"
CODE=0
(cd "$WORK/out" && exec "$GAME" --play "$GOLDEN" --video taken.mkv >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
[ "$CODE" = 2 ] || fail "a name already taken ended with code $CODE"
grep -qxF "vantrel: taken.mkv: already exists and is left as it is" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
[ "$(cat "$WORK/out/taken.mkv")" = "an earlier video" ] || fail "the earlier video changed"
only_files "taken.mkv"

# A file limit of 100 kB (a full disk fails alike): code 1, no file.
CODE=0
(cd "$WORK/out" && ulimit -f 100 && exec "$GAME" --play "$WORK/cut.demo" --video limited.mkv --video-size 160x120 \
  >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
[ "$CODE" = 1 ] || fail "a video past the file limit ended with code $CODE: $(cat "$WORK/video.err")"
grep -qF "limited.mkv: cannot be written: File too large" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
only_files "taken.mkv"

# SIGTERM while the video is made: code 1, no file, no temporary file.
rm -f "$WORK/out/taken.mkv"
# Bytes of the video the export $1 holds open in $WORK/out (it has no name
# there, or a hidden one), or 0.
written() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    case $target in "$WORK/out/"*) stat -L -c %s "$fd" 2>/dev/null && return ;; esac
  done
  echo 0
}
(cd "$WORK/out" && exec "$GAME" --play "$GOLDEN" --video stopped.mkv >"$WORK/video.out" 2>"$WORK/video.err") &
pid=$!
for _ in $(seq 300); do
  [ "$(written "$pid")" -gt 100000 ] && break
  sleep 0.1
done
[ "$(written "$pid")" -gt 100000 ] || fail "the export wrote no 100 kB within 30 s"
kill -TERM "$pid"
CODE=0
wait "$pid" || CODE=$?
[ "$CODE" = 1 ] || fail "SIGTERM ended the export with code $CODE"
grep -qF "stopped.mkv: was not made: stopped by a signal" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
only_files ""

# A folder the player cannot write (root writes anywhere): an unprivileged
# user, code 1, nothing left.
PLAYER=vantrel-video
id -u "$PLAYER" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$PLAYER" ||
  fail "cannot make the user $PLAYER"
# The program and demo where that user reaches them, wherever the tests run.
chmod 755 "$WORK" "$WORK/out"
cp "$GAME" "$WORK/vantrel"
take_build_libraries "$WORK"
cp "$GOLDEN" "$WORK/golden.demo"
chmod 644 "$WORK/golden.demo"
CODE=0
(cd "$WORK/out" && exec setpriv --reuid="$PLAYER" --regid="$(id -g "$PLAYER")" --clear-groups \
  env HOME=/nonexistent "$WORK/vantrel" --play "$WORK/golden.demo" --video unwritable.mkv \
  >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
[ "$CODE" = 1 ] || fail "a read-only folder ended with code $CODE: $(cat "$WORK/video.err")"
grep -qF "unwritable.mkv: cannot be written: Permission denied" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
only_files ""
echo "PASS"
