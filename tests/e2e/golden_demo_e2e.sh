#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The golden demo: a real game recorded at 1680 x 1050 in the current
# configuration (shots, a hit, walking, a jump, song changes, until a ball
# reached the player). Played back in real time and as a timedemo (under a
# settings file that remaps its keys, which a version-1 demo ignores) it must
# end as it was recorded, and the pictures of two of its frames must be the
# same in both playbacks. A change to the game's logic shows here first.
# The optimised configuration refuses it before opening a window.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
GOLDEN=$(dirname "$0")/../data/golden.demo
RECORDED='demo: score 1, lost, 388 frames, game time 49.858 s'
FRAMES=(150 300)

if [ "${CONFIGURATION:?current or release}" = release ]; then
  code=0
  "$GAME" --play "$GOLDEN" >"$WORK/out" 2>"$WORK/err" || code=$?
  [ "$code" = 2 ] || fail "the optimised configuration played the golden demo (code $code)"
  grep -q "golden.demo: was recorded by the current configuration and plays only there" "$WORK/err" ||
    fail "refused without naming the configuration: $(cat "$WORK/err")"
  echo "golden demo e2e: refused by the optimised configuration, as it must be"
  exit 0
fi

# Plays the golden demo with option $1 in folder $WORK/$1, writing the two frames' pictures.
play_golden() {
  mkdir -p "$WORK/$1"
  cp -r "$DATA/art" "$DATA/sounds" "$WORK/$1/"
  local code=0
  local frames
  frames=$(IFS=,; echo "${FRAMES[*]}")
  (cd "$WORK/$1" && exec "$GAME" "$1" "$(realpath "$GOLDEN")" --screenshots-at "$frames") \
    >"$WORK/$1.out" 2>"$WORK/$1.err" || code=$?
  [ "$code" = 0 ] || fail "$1 ended with code $code: $(cat "$WORK/$1.err")"
  local summary
  summary=$(grep '^demo: ' "$WORK/$1.out" || true)
  [ "$summary" = "$RECORDED" ] || fail "$1 ended with '$summary', the recording with '$RECORDED'"
}

play_golden --play
# A version-1 demo holds no settings and plays under the game's own, whatever
# the player's file says: here one that moves or frees every key the demo
# pressed and turns the mouse round.
mkdir -p "$XDG_CONFIG_HOME/vantrel"
cat >"$XDG_CONFIG_HOME/vantrel/settings.ini" <<'INI'
[keys]
unbind = W, A, S, D, Q, E, R, F, Space, Left, Right, F4, F5
walk_forward = S
fire = Space
new_game = F6
[mouse]
pixels_per_degree = 1
invert_look = true
INI
play_golden --timedemo
for frame in "${FRAMES[@]}"; do
  played=$WORK/--play/ScreenShot-$frame.bmp
  timed=$WORK/--timedemo/ScreenShot-$frame.bmp
  [ -s "$played" ] && [ -s "$timed" ] || fail "no picture of frame $frame"
  [ "$(image_size "$played")" = 1680x1050 ] || fail "frame $frame is $(image_size "$played"), not 1680x1050"
  cmp -s "$played" "$timed" || fail "frame $frame differs between --play and --timedemo"
  if [ -n "${SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$SCREENSHOT_DIR"
    convert "$played" "$SCREENSHOT_DIR/golden-$frame.png"
  fi
done
cmp -s "$WORK/--play/ScreenShot-${FRAMES[0]}.bmp" "$WORK/--play/ScreenShot-${FRAMES[1]}.bmp" &&
  fail "frames ${FRAMES[0]} and ${FRAMES[1]} show the same picture"
echo "golden demo e2e: all passed"
