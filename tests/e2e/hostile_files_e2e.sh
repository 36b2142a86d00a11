#!/usr/bin/env bash
# The game starts and plays with every art and sound file missing, and with
# every one of them replaced by a broken file, and Escape still ends it with
# code 0. Broken bitmaps are told in "Error" boxes, answered as a player would.
source "$(dirname "$0")/lib.sh"

# Answers every "Error" box that shows up until none has come for 3 s;
# counts them in BOXES.
answer_error_boxes() {
  local id quiet=0
  BOXES=0
  while [ $quiet -lt 30 ]; do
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

play_a_little() {
  hold F4
  hold F5
  hold space 0.1
  hold w 0.5
  hold Right
  screenshot played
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
: > "$broken/art/grass1.bmp"
{ printf 'BM\xff\xff\xff\x7f\0\0\0\0\x36\0\0\0(\0\0\0\xff\xff\0\0\xff\xff\0\0\1\0\x18\0'; head -c 64 /dev/zero; } \
  > "$broken/art/StoneWall.bmp"                                    # 65535 x 65535 over a few bytes
printf 'PK\3\4 not a bitmap at all' > "$broken/art/clouds.bmp"
riff() {  # total-size fmt-tag data-size data-bytes
  printf 'RIFF'; printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"
  printf 'WAVEfmt \x10\0\0\0'; printf "\\x$(printf %02x "$2")\\0\\1\\0\\x22\\x56\\0\\0\\x22\\x56\\0\\0\\1\\0\\x08\\0"
  printf 'data'; printf "\\x$(printf %02x $(($3 & 255)))\\x$(printf %02x $((($3 >> 8) & 255)))\\x$(printf %02x $((($3 >> 16) & 255)))\\x$(printf %02x $((($3 >> 24) & 255)))"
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
play_a_little "broken art and sounds"
echo "hostile files e2e: all passed"
