#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game while it waits: minimised it sleeps (a core spun at about 86 %
# before), and during the end text it still answers the system and the
# window: SIGTERM and the close button end it at once, and in a playback so
# does Escape. The end text of a played game still takes no keys.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}
MINIMISE=${MINIMISE:?path to set_minimised}
CLOSE_REQUEST=${CLOSE_REQUEST:?path to send_close_request}
GOLDEN=$(realpath "$(dirname "$0")/../data/golden.demo")

# Processor time the game has used, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"
}

start_game
"$MINIMISE" "$GAME_WINDOW" on
sleep 1
ticks_per_second=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 3
used=$(($(cpu_ticks) - before))
echo "minimised: $used ticks of $((3 * ticks_per_second)) in 3 s" >&2
# Under 2 % of one core.
[ $((used * 100)) -lt $((2 * 3 * ticks_per_second)) ] || fail "minimised, the game used $used ticks in 3 s"
"$MINIMISE" "$GAME_WINDOW" off
sleep 0.5
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape after minimising ended with code $EXIT_CODE"

# Plays the golden demo in real time until its end text shows (a black
# screen with the coloured text on it), then does "$@" and sets END_MS to the
# milliseconds from then to the game's end.
during_end_text() {
  mkdir -p "$WORK/game"
  cp -r "$DATA/art" "$DATA/sounds" "$WORK/game/" 2>/dev/null || true
  GAME_OPTIONS="--play $GOLDEN" start_game "$WORK/game" >/dev/null
  # The top left corner shows sky while the game plays, and goes black when
  # the end text begins (its lines start lower down, in the middle).
  local sky=no seen=no black
  for _ in $(seq 1800); do
    game_ended && break
    import -window root -crop 64x64+0+0 "$WORK/corner.png" 2>/dev/null || continue
    black=$(black_percent "$WORK/corner.png" 64x64+0+0)
    if [ "$black" -lt 50 ]; then
      sky=yes
    elif [ "$sky" = yes ] && [ "$black" = 100 ]; then
      seen=yes
      break
    fi
  done
  [ "$seen" = yes ] || fail "no end text was seen"
  local start
  start=$(date +%s%N)
  "$@"
  for _ in $(seq 3000); do
    game_ended && break
    sleep 0.01
  done
  END_MS=$((($(date +%s%N) - start) / 1000000))
}

kill_game() {
  kill -"$1" "$GAME_PID"
}
close_game() {
  "$CLOSE_REQUEST" "$GAME_WINDOW"
}

for how in SIGTERM close Escape; do
  case $how in
    SIGTERM) during_end_text kill_game TERM ;;
    close) during_end_text close_game ;;
    Escape) during_end_text xdotool key Escape ;;
  esac
  ms=$END_MS
  wait_exit 30
  echo "$how during the end text: the game ended after $ms ms" >&2
  [ "$EXIT_CODE" = 0 ] || fail "$how during the end text ended with code $EXIT_CODE"
  # The end text stops within a pass; the rest is the game's own shutdown
  # (closing the window and the sound device), about half a second on a
  # loaded machine. Deaf, it scrolled on for 3.5 s without vsync, 20 s with.
  [ "$ms" -lt "${EXIT_BOUND_MS:-1500}" ] || fail "$how during the end text took $ms ms to end the game"
done
echo "waiting e2e: all passed"
