#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A player's own art and sounds as the usual tools write them by default: a
# bitmap with a colour-space header (ImageMagick's BMP4/BMP5), a run-length
# TGA and a floating-point WAV. Each is refused as the game refuses it (the bitmap with
# its "Error" box, the others quietly), standard error names each file with
# the reason and what to do, and the game goes on and ends with Escape. The
# same files written as docs/OWN_ART.md says (BMP3:, an uncompressed true-colour
# TGA, sox to 16-bit PCM) load without a box or a line.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?the folder holding the game art and sounds}

expect_line() {  # the exact line on the game's standard error
  grep -qxF "$1" "$WORK/game.err" || { cat "$WORK/game.err" >&2; fail "no line '$1' on standard error"; }
}

mine=$WORK/mine
mkdir -p "$mine"
cp -r "$DATA/art" "$DATA/sounds" "$mine/"
convert -size 64x64 xc:green "$mine/art/grass1.bmp"
convert -size 16x16 xc:orange -compress RLE "$mine/art/smoke.tga"
sox -n -r 22050 -e floating-point -b 32 "$mine/sounds/jump.wav" synth 0.2 sine 440

start_game "$mine"
answer_box "Error" Return
# A box holds the game until it is answered, so a screenshot is only written
# once every file has been loaded, and any other box is open by then.
screenshot refused
[ -z "$(window_id "Error")" ] || fail "a second Error box: only the bitmap has one"
hold F5
hold space 0.1
hold w 0.5
quit_game
[ "$EXIT_CODE" = 0 ] || fail "refused files: Escape ended with code $EXIT_CODE"
expect_line "Error: Unknown DIB file format."  # the box, also written to standard error
expect_line "art/grass1.bmp: bitmaps with a colour-space header are not read; save as BMP3"
expect_line "art/smoke.tga: run-length compressed TGA images are not read; save it without RLE compression"
expect_line "sounds/jump.wav: only 8- or 16-bit PCM WAV with one or two channels is played; convert it with sox IN -e signed-integer -b 16 OUT.wav"

convert "$mine/art/grass1.bmp" "BMP3:$mine/art/grass1.bmp"
convert -size 16x16 xc:orange -type TrueColor -compress None "$mine/art/smoke.tga"
sox "$mine/sounds/jump.wav" -e signed-integer -b 16 "$mine/sounds/jump16.wav"
mv "$mine/sounds/jump16.wav" "$mine/sounds/jump.wav"
start_game "$mine"
screenshot converted
[ -z "$(window_id "Error")" ] || fail "the bitmap written as BMP3 was refused"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "converted files: Escape ended with code $EXIT_CODE"
for name in art/grass1.bmp art/smoke.tga sounds/jump.wav; do
  ! grep -q "^$name:" "$WORK/game.err" || fail "$name written as docs/OWN_ART.md says was refused"
done
echo "players' art e2e: all passed"
