#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A player's settings file at work: F7 bound to the screenshot writes it (F8
# still does), the look is inverted so the pointer moving up looks down, and
# a bad line is reported on standard error while the game starts all the
# same.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/}

mkdir -p "$XDG_CONFIG_HOME/vantrel"
cat >"$XDG_CONFIG_HOME/vantrel/settings.ini" <<'INI'
[keys]
screenshot = F7
jump = Hyper

[mouse]
invert_look = true
INI

start_game "$DATA"
sleep 2
grep -qx "$XDG_CONFIG_HOME/vantrel/settings.ini:3: unknown key name 'Hyper'" "$WORK/game.err" \
  || fail "the bad line was not reported: $(cat "$WORK/game.err")"

screenshot level F7
screenshot level_f8 F8

# The band just above the wall shows sky while the view is level. Looking
# down 10 degrees lifts the wall into it; looking up would leave it sky.
size=$(image_size "$WORK/level.bmp")
W=${size%x*}
H=${size#*x}
band="${W}x$((H / 10))+0+$((H * 22 / 100))"
sky() {
  local r g b
  read -r r g b <<<"$(mean_rgb "$1" "$band")"
  [ "$b" -gt $((r + 40)) ]
}
sky "$WORK/level.bmp" || fail "no sky above the wall in the level view"

# 80 pixels up at 8 pixels a degree, in small steps as a hand moves.
for _ in 1 2 3 4; do
  xdotool mousemove_relative -- 0 -20
  sleep 0.1
done
sleep 0.5
screenshot moved F7
sky "$WORK/moved.bmp" && fail "moving the pointer up did not look down"

quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended with code $EXIT_CODE"
