#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Larger texts on a large screen: full screen at the desktop's 2560 x 1440
# with no text_scale draws every text twice as large as --text-scale 1 does
# (which draws them as the game always did), each still on the screen. A
# recording keeps no text scale: its playback takes the player's own.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
W=2560
H=1440

# Fails unless region $2 of picture $1 holds text (near-black pixels), named $3.
text_in() {
  local black
  black=$(black_percent "$1" "$2")
  [ "$black" -ge 5 ] || fail "no $3 at $2 of $1 ($black% black)"
}

# Width, height, left and top of the near-black pixels in region $2 of $1.
dark_box() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 12% -negate -trim \
    -format "%w %h %X %Y" info: | tr -d +
}

# The box of the word "Score:" in picture $1 drawn at scale $2: its glyphs
# are all left of the number, which starts 90 x scale pixels in.
score_box() {
  dark_box "$1" "$((88 * $2))x$((44 * $2))+0+0"
}

# Plays at the desktop's size with the options $2 and takes a screenshot
# $WORK/$1.bmp once the game has started (F4 held, so no ball lands).
shot_of_game() {
  GAME_OPTIONS="--resolution desktop $2" start_game "$DATA" >"$WORK/$1.out"
  xdotool keydown "$(key_code F4)"
  sleep 1.2
  screenshot "$1"
  quit_game
  xdotool keyup "$(key_code F4)"
  [ "$EXIT_CODE" = 0 ] || fail "'$2' ended with code $EXIT_CODE"
}

own_display -screen 0 "${W}x${H}x24"
mkdir -p "$XDG_CONFIG_HOME/vantrel"
shot_of_game scale-one "--text-scale 1"
shot_of_game default "--record $WORK/large.demo"

read -r w1 h1 x1 y1 <<<"$(score_box "$WORK/scale-one.bmp" 1)"
read -r w2 h2 x2 y2 <<<"$(score_box "$WORK/default.bmp" 2)"
# The score at scale 1: 10 rows down; its letters about 70 x 20 pixels.
[ "$y1" -ge 10 ] && [ "$h1" -ge 12 ] && [ "$h1" -le 32 ] && [ "$w1" -ge 50 ] ||
  fail "the score at --text-scale 1 is ${w1}x${h1} at $x1,$y1"
# Within 2 pixels: the font's texture is filtered, so edges blur a little
# differently at each size.
near() {
  [ "$1" -ge $(($2 - 2)) ] && [ "$1" -le $(($2 + 2)) ]
}
near "$h2" $((2 * h1)) && near "$w2" $((2 * w1)) && near "$x2" $((2 * x1)) && near "$y2" $((2 * y1)) ||
  fail "the score by default at $W x $H is ${w2}x${h2} at $x2,$y2, not twice ${w1}x${h1} at $x1,$y1"
# Every other text at its place at scale 2, on the screen.
shot=$WORK/default.bmp
text_in "$shot" "48x48+$((W / 2 - 24))+$((H / 2 - 24))" "crosshair"
text_in "$shot" "700x64+0+$((H - 76))" "last-song hint"
text_in "$shot" "700x64+0+$((H - 136))" "first-song hint"

# The playback, with the player's settings asking for 1: the size at scale 1.
printf '[display]\ntext_scale = 1\n' >"$XDG_CONFIG_HOME/vantrel/settings.ini"
frames=$(sed -n 's/^demo: .*, \([0-9]*\) frames,.*/\1/p' "$WORK/default.out")
[ -n "$frames" ] || fail "the recording printed no summary: $(cat "$WORK/default.out")"
last=$((frames - 1))
(cd "$WORK" && "$GAME" --resolution desktop --timedemo large.demo --screenshots-at "$last" >played.out 2>played.err) ||
  fail "the playback failed: $(cat "$WORK/played.out" "$WORK/played.err")"
read -r w3 h3 x3 y3 <<<"$(score_box "$WORK/ScreenShot-$last.bmp" 1)"
[ "$h3 $w3 $x3 $y3" = "$h1 $w1 $x1 $y1" ] ||
  fail "the playback's score is ${w3}x${h3} at $x3,$y3, not the scale-1 ${w1}x${h1} at $x1,$y1"
