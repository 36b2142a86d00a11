# Helpers for tests that play the real game under an X display, as a player
# would: start it in a folder, find its window, press keys, take screenshots,
# and wait for it to end.
set -euo pipefail

GAME=${GAME:?path to the vantrel program}
WORK=$(mktemp -d)
GAME_PID=
trap '[ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Window id of the first top-level window whose title is exactly $1, or nothing.
window_id() {
  xwininfo -root -tree | awk -v title="\"$1\":" '$2 == title || index($0, title) { print $1; exit }'
}

wait_window() {
  local title=$1 id
  for _ in $(seq 100); do
    id=$(window_id "$title")
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled '$title'"
}

# Starts the game in $WORK (with art/ and sounds/ when given as $1) and waits
# for its window.
start_game() {
  local data=${1:-}
  if [ -n "$data" ]; then
    cp -r "$data/art" "$data/sounds" "$WORK/" 2>/dev/null || true
  fi
  (cd "$WORK" && exec "$GAME") &
  GAME_PID=$!
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
  sleep 0.5
}

# Presses and releases each key named, through the X server's keyboard as a
# player would, so the game window must have the focus. (Sending the events to
# a window id instead fails for keys that re-create the window, and leaves
# the key held down.)
press() {
  local key
  for key in "$@"; do
    xdotool keydown "$key"
    sleep 0.05
    xdotool keyup "$key"
    sleep 0.2
  done
}

# Answers the message box titled $1 with key $2 (Return: Yes, Escape: No).
answer_box() {
  local id
  id=$(wait_window "$1")
  sleep 0.3
  xdotool key --window "$id" "$2"
}

# Waits up to $1 seconds for the game to end and sets EXIT_CODE to its code.
wait_exit() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      EXIT_CODE=0
      wait "$GAME_PID" || EXIT_CODE=$?
      GAME_PID=
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within $seconds s"
}
