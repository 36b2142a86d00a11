#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game starts and plays with every art and sound file missing, and with
# every one of them replaced by a broken file, and Escape still ends it with
# code 0. Broken bitmaps are told in "Error" boxes, answered as a player would.
# Neither a bitmap declaring a huge picture in a small file nor the costliest
# bitmap the game takes may take its resident memory past 1 GB.
source "$(dirname "$0")/lib.sh"
HUGE_BITMAP=${HUGE_BITMAP:?a small bitmap file declaring a huge picture}
MEMORY_LIMIT_KB=$((1024 * 1024))

memory_kb() {  # VmRSS (now) or VmHWM (the peak)
  awk -v field="$1:" '$1 == field { print $2 }' "/proc/$GAME_PID/status"
}

# Answers every "Error" box that shows up until none has come for 3 s after
# the first (which may take up to 60 s); counts them in BOXES. A game growing
# past the memory limit meanwhile is stopped at once, before it can crowd out
# the machine.
answer_error_boxes() {
  local id quiet=0 waited=0
  BOXES=0
  while [ $quiet -lt 30 ] || { [ "$BOXES" = 0 ] && [ $waited -lt 600 ]; }; do
    waited=$((waited + 1))
    if [ "$(memory_kb VmRSS)" -gt "$MEMORY_LIMIT_KB" ]; then
      kill -9 "$GAME_PID"
      fail "loading the art took the game past $MEMORY_LIMIT_KB kB resident"
    fi
    id=$(window_id "Error")
    if [ -n "$id" ]; then
      sleep 0.3
      xdotool key --window "$id" Return
      BOXES=$((BOXES + 1))
      quiet=0
    else
      quiet=$((quiet + 1))
    fi
    sleep 0.1
  done
}

# The picture comes first: a ball can reach the player within seconds of F4,
# and the end text then takes no keys. Escape after it may find the game
# ending by itself, with the same code 0.
play_a_little() {
  hold F4
  screenshot played
  hold F5
  hold space 0.1
  hold w 0.5
  hold Right
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "$1: Escape ended with code $EXIT_CODE"
}

# Nothing at all to load: a copy of the program on its own, since the game
# also looks beside the program (the build tree) and in ../share/vantrel.
mkdir -p "$WORK/empty" "$WORK/alone"
cp "$GAME" "$WORK/alone/vantrel"
GAME=$WORK/alone/vantrel start_game "$WORK/empty"
play_a_little "no art or sounds"

# Every file there, and every one broken in its own way.
broken=$WORK/broken
mkdir -p "$broken/art" "$broken/sounds"
tga_header() {  # width height bits
  printf '\0\0\2\0\0\0\0\0\0\0\0\0'
  printf "\\x$(printf %02x $(($1 % 256)))\\x$(printf %02x $(($1 / 256)))"
  printf "\\x$(printf %02x $(($2 % 256)))\\x$(printf %02x $(($2 / 256)))"
  printf "\\x$(printf %02x "$3")\\x08"
}
printf '\0\0\2\0\0\0' > "$broken/art/font.tga"                     # cut inside the header
: > "$broken/art/cannonball.tga"                                   # empty
printf 'GIF89a this is not a targa file' > "$broken/art/smoke.tga"  # wrong kind
{ tga_header 65535 65535 32; head -c 100 /dev/zero; } > "$broken/art/Shotgun1.tga"  # 16 GiB declared
{ tga_header 64 64 24; head -c 1000 /dev/zero; } > "$broken/art/Water.tga"          # pixels cut short
broken_bitmaps "$broken/art"
cp "$HUGE_BITMAP" "$broken/art/grass1.bmp"                          # 8000 x 8000 run-length in 251 kB
le32() {  # a 32-bit little-endian number
  printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"
}
riff() {  # total-size fmt-tag data-size data-bytes
  printf 'RIFF'; le32 "$1"
  printf 'WAVEfmt \x10\0\0\0'; printf "\\x$(printf %02x "$2")\\0\\1\\0\\x22\\x56\\0\\0\\x22\\x56\\0\\0\\1\\0\\x08\\0"
  printf 'data'; le32 "$3"
  head -c "$4" /dev/urandom
}
: > "$broken/sounds/Track0.wav"
printf 'RIFF\x24\0\0\0WAVEfm' > "$broken/sounds/Track1.wav"
riff 36 1 4294967295 200 > "$broken/sounds/Track2.wav"             # data size near 4 GiB
printf 'OggS this is not a wave file' > "$broken/sounds/Track3.wav"
riff 1000 3 1000 1000 > "$broken/sounds/Track4.wav"                # floating point: refused
riff 4294967295 1 100 100 > "$broken/sounds/Track5.wav"           # RIFF size past the end
riff 2036 1 2000 500 > "$broken/sounds/Track6.wav"                 # data cut short
riff 36 1 0 0 > "$broken/sounds/Story.wav"                         # empty data
riff 36 254 100 100 > "$broken/sounds/Intro.wav"
for name in awp1 jump jumpland treb3; do head -c 3000 /dev/urandom > "$broken/sounds/$name.wav"; done

start_game "$broken"
answer_error_boxes
[ "$BOXES" = 3 ] || fail "expected one error box for each of the 3 broken bitmaps, saw $BOXES"
peak=$(memory_kb VmHWM)
echo "peak resident memory with the art loaded: $peak kB"
[ "$peak" -lt "$MEMORY_LIMIT_KB" ] || fail "the art took the game to $peak kB resident"
play_a_little "broken art and sounds"

# The costliest bitmap the game takes: 32 bits a pixel, 3072 x 5461 pixels (a
# file of 64 MiB), scaled up to 4096 x 4096 for the mipmaps. The game loads it
# without a message and stays under the memory limit.
large=$WORK/large
mkdir -p "$large/art"
{
  printf 'BM'; le32 $((54 + 3072 * 4 * 5461)); le32 0; le32 54
  le32 40; le32 3072; le32 5461; printf '\1\0\x20\0'; le32 0; le32 $((3072 * 4 * 5461)); le32 2835; le32 2835; le32 0; le32 0
  head -c $((3072 * 4 * 5461)) /dev/zero
} > "$large/art/grass1.bmp"
rm -rf "$WORK/art"
start_game "$large"
screenshot loaded  # the first frame comes after the textures are made
[ -z "$(window_id "Error")" ] || fail "the largest bitmap taken was refused"
peak=$(memory_kb VmHWM)
echo "peak resident memory with the largest bitmap: $peak kB"
[ "$peak" -lt "$MEMORY_LIMIT_KB" ] || fail "the largest bitmap took the game to $peak kB resident"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "largest bitmap: Escape ended with code $EXIT_CODE"
echo "hostile files e2e: all passed"
