#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# --video with no X server and no sound device: the golden demo (version 1)
# becomes a lossless .mkv whose streams ffprobe knows and start at time 0,
# whose pictures equal the playback's screenshots, whose frames and samples
# last exactly the game, and whose gunshots, read at the file's own clock,
# are the demo's, each within 1 ms of the frame that fired it (and a copy of
# the sound moved by 960 samples or by one frame is not); a second export
# decodes to the same frames and samples; an OpenAL whose loopback will not
# open makes no video; a cut
# version-2 demo becomes a .webm up to its cut, and Matroska on standard
# output; names taken, unknown kinds, damaged demos, a read-only folder, a
# file limit and SIGTERM each leave no file behind.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
SOUND_ONSETS=${SOUND_ONSETS:?the sound_onsets tool}
NO_LOOPBACK=${NO_LOOPBACK:?the library that keeps the OpenAL loopback from opening}
GOLDEN=${GOLDEN:?the golden demo}
export MESA_SHADER_CACHE_DISABLE=true
unset DISPLAY WAYLAND_DISPLAY

golden_demo_plays_here "nothing to export"
RATE=24
# Small pictures where a test needs no more: the export stays quick.
SIZE=(--resolution 640x480)

# Runs the export in $WORK/out (made fresh) with the options given; its code
# in CODE, its outputs in $WORK/video.out and $WORK/video.err.
export_video() {
  rm -rf "$WORK/out"
  mkdir -p "$WORK/out"
  CODE=0
  (cd "$WORK/out" && exec "${RUN_WITH[@]}" "$GAME" "$@" >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
}
RUN_WITH=()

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

# Both streams, the rate, the size, the length within a frame of 49.858 s;
# both start at time 0, and the video has ceil(game time x rate) frames.
GAME_MS=$("$DEMO_TIMES" length "$GOLDEN")
[ "$(probe "$WORK/golden.mkv" stream=codec_name | paste -sd' ')" = "ffv1 flac" ] ||
  fail "the streams are $(probe "$WORK/golden.mkv" stream=codec_name | paste -sd' ')"
[ "$(probe "$WORK/golden.mkv" stream=r_frame_rate | head -1)" = "$RATE/1" ] || fail "the frame rate is not $RATE"
[ "$(probe "$WORK/golden.mkv" stream=width,height | head -1)" = "640,480" ] || fail "the size is not 640 x 480"
[ "$(probe "$WORK/golden.mkv" stream=sample_rate,channels | tail -1)" = "48000,2" ] || fail "the sound is not 48 kHz stereo"
duration=$(probe "$WORK/golden.mkv" format=duration)
awk -v d="$duration" -v r=$RATE 'BEGIN { exit !(d >= 49.858 - 1 / r && d <= 49.858 + 1 / r) }' ||
  fail "the video lasts $duration s, not 49.858 s within a frame"
[ "$(probe "$WORK/golden.mkv" stream=start_time | paste -sd' ')" = "0.000000 0.000000" ] ||
  fail "the streams start at $(probe "$WORK/golden.mkv" stream=start_time | paste -sd' ') s, not both at 0"
frames=$(ffprobe -v error -select_streams v -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$WORK/golden.mkv")
[ "$frames" = $(((GAME_MS * RATE + 999) / 1000)) ] ||
  fail "the video has $frames frames, not ceil($GAME_MS ms x $RATE/s) = $(((GAME_MS * RATE + 999) / 1000))"

# Pixel for pixel the screenshots of the frames current at those times.
for line in "${current[@]}"; do
  read -r k n <<<"$line"
  ffmpeg -y -v error -i "$WORK/golden.mkv" -vf "select=eq(n\,$k)" -frames:v 1 -f rawvideo -pix_fmt rgb24 "$WORK/frame.rgb"
  ffmpeg -y -v error -i "$WORK/ScreenShot-$n.bmp" -f rawvideo -pix_fmt rgb24 "$WORK/shot.rgb"
  [ "$(stat -c %s "$WORK/frame.rgb")" = $((640 * 480 * 3)) ] || fail "output frame $k was not decoded"
  cmp -s "$WORK/frame.rgb" "$WORK/shot.rgb" || fail "output frame $k differs from the screenshot of frame $n"
done

# The sound of $1 as raw floats into $2, decoded at the file's own clock: a
# stream that starts late gets silence in front, so its sounds start late.
sound_at_its_clock() {
  ffmpeg -y -v error -i "$1" -map 0:a -af aresample=async=1:first_pts=0 -f f32le "$2"
}

# The frames that start a gunshot: fire held while the gunshot is not playing.
GUNSHOT_MS=$(soxi -D "$DATA/sounds/awp1.wav" | awk '{ print $1 * 1000 }')
"$DEMO_TIMES" gunshots "$GOLDEN" "$GUNSHOT_MS" >"$WORK/gunshots.ms"
[ "$(wc -l <"$WORK/gunshots.ms")" = 42 ] || fail "the golden demo fires $(wc -l <"$WORK/gunshots.ms") gunshots, not 42"

# Raw stereo sound $1 lasts the game exactly at 48 kHz, and the gunshots heard
# in it are the demo's, one for one, each within 1 ms of the frame that fired
# it; otherwise says how it differs and fails.
sound_in_step() {
  local samples
  samples=$(($(stat -c %s "$1") / 8))
  [ "$samples" = $((GAME_MS * 48)) ] || { echo "$samples sample frames, not $((GAME_MS * 48))"; return 1; }
  "$SOUND_ONSETS" "$1" 48000 2 >"$WORK/onsets.ms"
  [ "$(wc -l <"$WORK/onsets.ms")" = "$(wc -l <"$WORK/gunshots.ms")" ] ||
    { echo "$(wc -l <"$WORK/onsets.ms") gunshots heard, $(wc -l <"$WORK/gunshots.ms") fired"; return 1; }
  paste "$WORK/onsets.ms" "$WORK/gunshots.ms" | awk '{ d = $1 - $2; if (d < 0) d = -d }
    d > 1 { print "a gunshot heard at " $1 " ms was fired at " $2 " ms"; bad = 1; exit } END { exit bad }'
}

sound_at_its_clock "$WORK/golden.mkv" "$WORK/sound.raw"
problem=$(sound_in_step "$WORK/sound.raw") || fail "the sound is out of step: $problem"
echo "$(wc -l <"$WORK/onsets.ms") gunshots in step"
# Controls: the same sound moved later by 960 samples (20 ms) or by one
# frame, its length kept, is out of step.
for moved in 960 $((48000 / RATE)); do
  { head -c $((moved * 8)) /dev/zero && head -c -$((moved * 8)) "$WORK/sound.raw"; } >"$WORK/moved.raw"
  problem=$(sound_in_step "$WORK/moved.raw") && fail "a sound $moved samples late passed as in step"
  echo "$moved samples late: $problem"
done
# The file's clock is read: the sound stream moved 20 ms later in the file
# decodes to 960 samples of silence more in front.
ffmpeg -y -v error -i "$WORK/golden.mkv" -itsoffset 0.02 -i "$WORK/golden.mkv" -map 0:v -map 1:a -c copy "$WORK/moved.mkv"
sound_at_its_clock "$WORK/moved.mkv" "$WORK/moved.raw"
[ $(($(stat -c %s "$WORK/moved.raw") - $(stat -c %s "$WORK/sound.raw"))) = $((960 * 8)) ] ||
  fail "a sound stream 20 ms late in its file did not decode 960 samples longer"

# The same demo again: the same frames and samples, both decoded whole.
export_video --data "$WORK/shots" --play "$GOLDEN" --video again.mkv "${SIZE[@]}" --video-rate $RATE
[ "$CODE" = 0 ] || fail "the second export ended with code $CODE: $(cat "$WORK/video.err")"
decoded "$WORK/golden.mkv" >"$WORK/golden.md5" && decoded "$WORK/out/again.mkv" >"$WORK/again.md5" ||
  fail "an export of the golden demo did not decode"
[ -s "$WORK/golden.md5" ] && [ -s "$WORK/again.md5" ] || fail "an export of the golden demo decoded to nothing"
cmp -s "$WORK/golden.md5" "$WORK/again.md5" || fail "two exports of the golden demo differ"

# A version-2 demo, cut after its first checkpoint: a .webm up to the cut.
"${DEMO_REWRITE:?the demo_rewrite tool}" jump "$GOLDEN" "$WORK/v2.demo" 0 0
head -c 16000 "$WORK/v2.demo" >"$WORK/cut.demo"
export_video --play "$WORK/cut.demo" --video cut.webm --video-size 160x120 --video-rate $RATE
[ "$CODE" = 0 ] || fail "the cut demo's export ended with code $CODE: $(cat "$WORK/video.err")"
grep -q "is cut short after 256 frames, where its recording stopped; the video ends there" "$WORK/video.err" ||
  fail "no word of the cut: $(cat "$WORK/video.err")"
[ "$(probe "$WORK/out/cut.webm" stream=codec_name | paste -sd' ')" = "vp9 opus" ] || fail "the .webm holds other streams"
[ "$(probe "$WORK/out/cut.webm" stream=width,height | head -1)" = "160,120" ] || fail "--video-size was not kept"
# libvpx starts its workers at the first frame (newer ones name them "vpx enc
# worker"): their time is encoding's, whatever they are called.
drawing=$(sed -n 's/^threads, processor seconds: drawing\(.*\); encoding.*/\1/p' "$WORK/video.err")
[ -n "$drawing" ] || fail "no line of the threads' times: $(cat "$WORK/video.err")"
[[ $drawing != *vpx* && $drawing != *vantrel-encode* ]] || fail "encoding's threads counted as drawing:$drawing"

# A frame of another shape than the game's, wider and then taller: the game
# draws at the size its picture takes in it (the 16:10 rows of the recording
# as 192 x 120 and 160 x 100), the picture is that drawing pixel for pixel,
# never stretched, and the rest is black bars.
read -r k n < <("$DEMO_TIMES" current "$WORK/cut.demo" $RATE 3000)
for shape in "320x120 192 120 64 0" "160x320 160 100 0 110"; do
  read -r size w h x y <<<"$shape"
  export_video --play "$WORK/cut.demo" --video shape.mkv --video-size "$size" --video-rate $RATE --screenshots-at "$n"
  [ "$CODE" = 0 ] || fail "the $size export ended with code $CODE: $(cat "$WORK/video.err")"
  [ "$(probe "$WORK/out/shape.mkv" stream=width,height | head -1)" = "${size/x/,}" ] || fail "the video is not $size"
  [ "$(probe "$WORK/out/ScreenShot-$n.bmp" stream=width,height)" = "$w,$h" ] ||
    fail "the game drew $(probe "$WORK/out/ScreenShot-$n.bmp" stream=width,height) for a $size video, not $w,$h"
  ffmpeg -y -v error -i "$WORK/out/shape.mkv" -vf "select=eq(n\,$k),crop=$w:$h:$x:$y" -frames:v 1 -f rawvideo -pix_fmt rgb24 "$WORK/frame.rgb"
  ffmpeg -y -v error -i "$WORK/out/ScreenShot-$n.bmp" -f rawvideo -pix_fmt rgb24 "$WORK/shot.rgb"
  [ "$(stat -c %s "$WORK/frame.rgb")" = $((w * h * 3)) ] || fail "frame $k of the $size video was not decoded"
  cmp -s "$WORK/frame.rgb" "$WORK/shot.rgb" || fail "the $size video's picture is not the game's drawing at $w x $h"
  ffmpeg -y -v error -i "$WORK/out/shape.mkv" -vf "select=eq(n\,$k),format=rgb24,drawbox=$x:$y:$w:$h:black:fill" \
    -frames:v 1 -f rawvideo -pix_fmt rgb24 "$WORK/bars.rgb"
  [ "$(tr -d '\0' <"$WORK/bars.rgb" | wc -c)" = 0 ] || fail "the $size video's bars are not black"
done

# Matroska on standard output, the summary on standard error.
export_video --play "$WORK/cut.demo" --video - --video-size 160x120 --video-rate $RATE
[ "$CODE" = 0 ] || fail "the export to standard output ended with code $CODE: $(cat "$WORK/video.err")"
grep -q '^demo: score 0, quit, 256 frames' "$WORK/video.err" || fail "no summary on standard error"
[ "$(probe "$WORK/video.out" stream=codec_name | paste -sd' ')" = "ffv1 flac" ] ||
  fail "standard output held no lossless Matroska video"

# An OpenAL whose loopback device will not open: no video, code 1, rather
# than the game played out loud and a silent sound track.
LD_PRELOAD=$NO_LOOPBACK ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  export_video --play "$WORK/cut.demo" --video quiet.mkv --video-size 160x120 --video-rate $RATE
[ "$CODE" = 1 ] || fail "an export whose loopback did not open ended with code $CODE: $(cat "$WORK/video.err")"
grep -qF "quiet.mkv: was not made: the game's sound could not play into it" "$WORK/video.err" ||
  fail "the loopback's failure was told as '$(cat "$WORK/video.err")'"
only_files ""

# Refused before anything is written, with code 2.
export_video --play "$GOLDEN" --video clip.avi
[ "$CODE" = 2 ] || fail "an unknown extension ended with code $CODE"
grep -qF "clip.avi: is not a kind of video the game makes: name it .webm, .mkv, .mp4, or -" "$WORK/video.err" ||
  fail "the unknown extension was told as '$(cat "$WORK/video.err")'"
only_files ""

export_video --play "$GOLDEN" --video clip.mkv --screenshots-at 387,388
[ "$CODE" = 2 ] || fail "a picture past the demo's end ended with code $CODE"
grep -qF "ends at frame 387: --screenshots-at frame 388 is past its end" "$WORK/video.err" ||
  fail "the picture past the end was told as '$(cat "$WORK/video.err")'"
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

# Milliseconds since the epoch.
now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# A clock that steps in the end text, as far as the reader takes (a day): a
# video past the hour the export makes is refused at once, with its length.
"$DEMO_REWRITE" tail-step "$GOLDEN" "$WORK/day.demo" 86399000
started=$(now_ms)
export_video --play "$WORK/day.demo" --video day.mkv
[ "$CODE" = 2 ] || fail "a day-long video ended with code $CODE: $(cat "$WORK/video.err")"
grep -qxF "vantrel: $WORK/day.demo: would make a video of 1440:48.9, longer than the 60:00.0 a video may last; --from and --to make it in parts" \
  "$WORK/video.err" || fail "the day-long video was refused as '$(cat "$WORK/video.err")'"
[ $(($(now_ms) - started)) -le 5000 ] || fail "the day-long video took $(($(now_ms) - started)) ms to refuse"
only_files ""

# Ten minutes of it: the step's sound is made a second at a time, so the
# export holds no more memory than without the step, and the video has
# every frame. Peaks by GNU time, freed memory given back under ASan too.
"$DEMO_REWRITE" tail-step "$GOLDEN" "$WORK/step.demo" 600000
SMALL=(--video-size 160x120 --video-rate $RATE)
RUN_WITH=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
  /usr/bin/time -f %M -o "$WORK/peak.kb")
export_video --play "$GOLDEN" --video plain.mkv "${SMALL[@]}"
[ "$CODE" = 0 ] || fail "the small export ended with code $CODE: $(cat "$WORK/video.err")"
plain_kb=$(cat "$WORK/peak.kb")
PLAIN_BYTES=$(stat -c %s "$WORK/out/plain.mkv")
export_video --play "$WORK/step.demo" --video step.mkv "${SMALL[@]}"
[ "$CODE" = 0 ] || fail "the export with a ten-minute step ended with code $CODE: $(cat "$WORK/video.err")"
step_kb=$(cat "$WORK/peak.kb")
RUN_WITH=()
echo "peak memory: $plain_kb kB without the step, $step_kb kB with it"
[ "$step_kb" -le $((plain_kb + 65536)) ] ||
  fail "a ten-minute step held $((step_kb - plain_kb)) kB more than none ($plain_kb kB)"
frames=$(ffprobe -v error -select_streams v -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$WORK/out/step.mkv")
[ "$frames" = $((((GAME_MS + 600000) * RATE + 999) / 1000)) ] || fail "the video with a ten-minute step has $frames frames"

# A clock 50 minutes on from frame 200, where the game then goes out of
# step: the export stops there (it once encoded the 50 minutes first, 35 s).
"$DEMO_REWRITE" jump "$GOLDEN" "$WORK/jump.demo" 200 3000000
started=$(now_ms)
export_video --play "$WORK/jump.demo" --video jump.mkv "${SMALL[@]}"
took=$(($(now_ms) - started))
[ "$CODE" = 1 ] || fail "the export out of step after a jump ended with code $CODE: $(cat "$WORK/video.err")"
grep -qF "jump.demo: the playback went out of step at frame 200" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
[ "$took" -le 15000 ] || fail "the export out of step after a jump took $took ms"
only_files ""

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

# SIGINT and SIGTERM in the tail of a step of 59 minutes, once the video is
# past all the game before it: the export ends within a second (it once
# encoded every frame of the step first), code 1, no file.
"$DEMO_REWRITE" tail-step "$GOLDEN" "$WORK/long.demo" 3540000
for signal in INT TERM; do
  rm -rf "$WORK/out" && mkdir "$WORK/out"
  (cd "$WORK/out" && exec "$GAME" --play "$WORK/long.demo" --video long.mkv "${SMALL[@]}" >"$WORK/video.out" 2>"$WORK/video.err") &
  pid=$!
  for _ in $(seq 600); do
    [ "$(written "$pid")" -gt $((PLAIN_BYTES + 1000000)) ] && break
    sleep 0.05
  done
  [ "$(written "$pid")" -gt $((PLAIN_BYTES + 1000000)) ] || fail "the export never reached the step's frames"
  started=$(now_ms)
  kill -"$signal" "$pid"
  CODE=0
  wait "$pid" || CODE=$?
  took=$(($(now_ms) - started))
  [ "$took" -le 1000 ] || fail "SIG$signal in the step's frames ended the export after $took ms"
  [ "$CODE" = 1 ] || fail "SIG$signal in the step's frames ended the export with code $CODE"
  grep -qF "long.mkv: was not made: stopped by a signal" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
  only_files ""
done

# SIGTERM while the video is made: code 1, no file, no temporary file.
rm -f "$WORK/out/taken.mkv"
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

# A folder the player cannot write: code 1, nothing left. The player is
# whoever runs the test, or a user it makes when that is root, which writes
# anywhere.
as_other_user vantrel-video
# The program and demo where that user reaches them, wherever the tests run.
game_for_other_user
cp "$GOLDEN" "$WORK/golden.demo"
chmod 644 "$WORK/golden.demo"
chmod 555 "$WORK/out"
CODE=0
(cd "$WORK/out" && exec "${AS_USER[@]}" env HOME=/nonexistent "$GAME" --play "$WORK/golden.demo" --video unwritable.mkv \
  >"$WORK/video.out" 2>"$WORK/video.err") || CODE=$?
[ "$CODE" = 1 ] || fail "a read-only folder ended with code $CODE: $(cat "$WORK/video.err")"
grep -qF "unwritable.mkv: cannot be written: Permission denied" "$WORK/video.err" || fail "$(cat "$WORK/video.err")"
only_files ""
echo "PASS"
