#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The story's captions in pictures: --captions adds them to a video of a demo
# recorded without them, where the voice is, also in a clip that starts later
# (the frames before it run unseen), and they change nothing else in the
# picture; a demo recorded with captions shows them in its video with no
# option; the video's frame is the playback's screenshot.
source "$(dirname "$0")/lib.sh"
DEMO_TIMES=${DEMO_TIMES:?the demo_times tool}
GOLDEN=${GOLDEN:?the golden demo}
export MESA_SHADER_CACHE_DISABLE=true

golden_demo_plays_here "nothing to caption"
RATE=24
SIZE=(--resolution 640x480 --video-rate $RATE)

# Exports a video of demo $2 into $WORK/$1/ with the further options,
# screenshots included; no X server needed.
export_into() {
  local folder=$WORK/$1 demo=$2
  shift 2
  mkdir -p "$folder"
  (cd "$folder" && DISPLAY='' exec "$GAME" --play "$demo" --video v.mkv "${SIZE[@]}" "$@" \
    >video.out 2>video.err) || fail "the export into $1 failed: $(cat "$folder/video.err")"
}

# The box (W H X Y) of the pixels that differ between pictures $1 and $2.
difference_box() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -trim \
    -format "%w %h %X %Y" info: | tr -d +
}

# Fails unless region $2 of picture $1 holds a caption: a dark backdrop
# (mostly under 25% grey) with white words in it.
caption_in() {
  local dark white
  dark=$(convert "$1" -crop "$2" +repage -colorspace gray -threshold 25% -negate -format "%[fx:int(100*mean)]" info:)
  white=$(convert "$1" -crop "$2" +repage -colorspace gray -threshold 90% -format "%[fx:int(1000*mean)]" info:)
  [ "$dark" -ge 50 ] && [ "$white" -ge 20 ] || fail "no caption at $2 of $1 ($dark% dark, $white per mille white)"
}

# The golden demo starts a game (F4) after some 2 s. Before 0.5 s nothing
# is spoken yet; at 2 s the first caption ("Long ago, ...") is; at 4.5 s the
# new game has stopped the story.
read -r _ before < <("$DEMO_TIMES" current "$GOLDEN" $RATE 300)
read -r k n < <("$DEMO_TIMES" current "$GOLDEN" $RATE 2000)
read -r _ after < <("$DEMO_TIMES" current "$GOLDEN" $RATE 4500)
shots=$before,$n,$after
export_into off "$GOLDEN" --to 5 --screenshots-at "$shots"
export_into on "$GOLDEN" --to 5 --screenshots-at "$shots" --captions
export_into later "$GOLDEN" --from 1.5 --to 5 --screenshots-at "$n" --captions

for frame in "$before" "$after"; do
  cmp -s "$WORK/off/ScreenShot-$frame.bmp" "$WORK/on/ScreenShot-$frame.bmp" ||
    fail "--captions changed frame $frame, where the story is not speaking"
done
read -r w h x y <<<"$(difference_box "$WORK/off/ScreenShot-$n.bmp" "$WORK/on/ScreenShot-$n.bmp")"
# Only the caption differs: near the bottom, above the viewer bar's band.
[ "$y" -ge 300 ] && [ $((y + h)) -le 432 ] && [ "$w" -ge 200 ] ||
  fail "frame $n: --captions changed ${w}x${h} at $x,$y, not a caption's box near the bottom"
caption_in "$WORK/on/ScreenShot-$n.bmp" "${w}x${h}+$x+$y"
cmp -s "$WORK/later/ScreenShot-$n.bmp" "$WORK/on/ScreenShot-$n.bmp" ||
  fail "a clip from 1.5 s shows another picture at frame $n than the whole playback"

# The video holds the caption: its frame k is the screenshot.
ffmpeg -y -v error -i "$WORK/on/v.mkv" -vf "select=eq(n\,$k)" -frames:v 1 -f rawvideo -pix_fmt rgb24 "$WORK/frame.rgb"
ffmpeg -y -v error -i "$WORK/on/ScreenShot-$n.bmp" -f rawvideo -pix_fmt rgb24 "$WORK/shot.rgb"
cmp -s "$WORK/frame.rgb" "$WORK/shot.rgb" || fail "frame $k of the video is not the captioned screenshot of frame $n"

# A demo recorded with captions = true shows them in its video, no option
# given. Recorded with a sound device (a file), as captions follow the voice.
own_display -screen 0 800x600x24
capture_sound
mkdir -p "$XDG_CONFIG_HOME/vantrel"
printf '[display]\ncaptions = true\n' >"$XDG_CONFIG_HOME/vantrel/settings.ini"
GAME_OPTIONS="--windowed --resolution 640x480 --record $WORK/captioned.demo" start_game >"$WORK/record.out"
sleep 2
quit_game
rm "$XDG_CONFIG_HOME/vantrel/settings.ini"
read -r k n < <("$DEMO_TIMES" current "$WORK/captioned.demo" $RATE 1500)
export_into recorded "$WORK/captioned.demo" --screenshots-at "$n"
caption_in "$WORK/recorded/ScreenShot-$n.bmp" "600x40+20+390"

# With no sound device at all the story still keeps time, so a player with
# none sees the captions the voice would have: the same picture as with one.
read -r _ n < <("$DEMO_TIMES" current "$GOLDEN" $RATE 2000)
for device in file none; do
  mkdir -p "$WORK/$device"
  drivers=()
  [ "$device" = file ] || drivers=(ALSOFT_DRIVERS=nonesuch)
  (cd "$WORK/$device" && exec env "${drivers[@]}" "$GAME" --timedemo "$GOLDEN" --captions --windowed \
    --resolution 640x480 --to 3 --screenshots-at "$n" >out 2>err) ||
    fail "the timedemo with $device failed: $(cat "$WORK/$device/err")"
done
grep -q "no sound device" "$WORK/none/err" || fail "the run without a device had one: $(cat "$WORK/none/err")"
cmp -s "$WORK/file/ScreenShot-$n.bmp" "$WORK/none/ScreenShot-$n.bmp" ||
  fail "frame $n without a sound device is not the picture with one"
caption_in "$WORK/none/ScreenShot-$n.bmp" "600x40+20+390"
