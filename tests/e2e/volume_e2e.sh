#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The [audio] volumes of the settings file at work, heard in OpenAL Soft's
# captured mix over some seconds of play (the story and intro, then F4's song
# and launches, a shot and a jump): with both at 0 the mix is silent, with
# the music alone at 0 only the effects sound, and without a settings file
# (here a FIFO nobody writes to, which the game must not wait on) the game
# sounds at its default volumes. An option given twice is refused first.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tone_sounds.sh"
DATA=${DATA:?folder with the generated art/}

code=0
"$GAME" --windowed --windowed 2>"$WORK/usage.txt" || code=$?
[ "$code" = 2 ] && grep -qx "vantrel: option '--windowed' given twice" "$WORK/usage.txt" ||
  fail "--windowed given twice ended with code $code: $(cat "$WORK/usage.txt")"

mkdir -p "$WORK/game" "$XDG_CONFIG_HOME/vantrel"
cp -r "$DATA/art" "$WORK/game/"
make_tone_sounds "$WORK/game"
capture_sound
SETTINGS=$XDG_CONFIG_HOME/vantrel/settings.ini

# About six seconds of play: two of waiting, then a game with a shot and a jump.
play_a_while() {
  start_game "$WORK/game"
  sleep 2
  hold F4 0.5
  hold F5 0.5
  hold space 0.1
  sleep 2.5
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"
  local length
  length=$(capture_length)
  awk -v l="$length" 'BEGIN { exit !(l >= 5) }' || fail "only $length s of sound were captured"
}

# The largest absolute sample of the capture, 0-1.
capture_peak() {
  sox "$WORK/mix.wav" -n stat 2>&1 | awk '
    /Maximum amplitude/ { max = $3 } /Minimum amplitude/ { min = -$3 }
    END { print (max > min ? max : min) }'
}

# RMS of the band around $1 Hz over the whole capture: a half-second gunshot
# alone gives its band some 0.05, the others leave about 0.0007 in it.
band_level() {
  tone_level "$1" 0 "$(capture_length)"
}

# Fails unless the capture's peak is below (below) or above (above) -60 dBFS.
expect_peak() {
  local peak
  peak=$(capture_peak)
  expect_number "$peak" "$2: the mix's peak"
  if [ "$1" = below ]; then
    awk -v p="$peak" 'BEGIN { exit !(p < 0.001) }' || fail "$2: the mix peaks at $peak, not below -60 dBFS"
  else
    awk -v p="$peak" 'BEGIN { exit !(p >= 0.001) }' || fail "$2: the mix peaks at $peak, silent"
  fi
}

printf '[audio]\nmusic_volume = 0\neffects_volume = 0\n' >"$SETTINGS"
play_a_while
expect_peak below "both volumes at 0"

printf '[audio]\nmusic_volume = 0\n' >"$SETTINGS"
play_a_while
expect_peak above "the music at 0"
for hz in $STORY_HZ $INTRO_HZ $SONG0_HZ; do
  level=$(band_level "$hz")
  expect_number "$level" "the level of the music at $hz Hz"
  awk -v l="$level" 'BEGIN { exit !(l < 0.002) }' || fail "the music ($hz Hz) sounds at a music volume of 0: $level"
done
level=$(band_level $GUNSHOT_HZ)
awk -v l="$level" 'BEGIN { exit !(l > 0.01) }' || fail "the gunshot is not heard with the music alone at 0: $level"

rm "$SETTINGS"
mkfifo "$SETTINGS"
play_a_while
grep -qx "$SETTINGS: not a regular file; skipped" "$WORK/game.err" ||
  fail "the settings FIFO was not reported: $(cat "$WORK/game.err")"
expect_peak above "the default volumes"
level=$(band_level $STORY_HZ)
awk -v l="$level" 'BEGIN { exit !(l > 0.01) }' || fail "the story is not heard at the default volumes: $level"
