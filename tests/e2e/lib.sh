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
  echo "windows on the display:" >&2
  xwininfo -root -tree 2>/dev/null | grep '"' >&2 || true
  exit 1
}

# Window id of the first top-level window whose title is exactly $1, or nothing.
window_id() {
  xwininfo -root -tree | awk -v title="\"$1\":" '$2 == title || index($0, title) { print $1; exit }'
}

wait_window() {
  local title=$1 id
  for _ in $(seq 300); do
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
# for its window. GAME_OPTIONS holds the command-line options, if any.
start_game() {
  local data=${1:-}
  local -a options
  read -r -a options <<<"${GAME_OPTIONS:-}"
  if [ -n "$data" ]; then
    cp -r "$data/art" "$data/sounds" "$WORK/" 2>/dev/null || true
  fi
  (cd "$WORK" && exec "$GAME" "${options[@]}") &
  GAME_PID=$!
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
  sleep 0.5
}

# Presses each key named and holds it down for 0.3 s, through the X server's
# keyboard as a player would (the game window must have the focus). A key
# must be down while a frame runs for its action to run at all, and frames
# can be slow under load; 0.3 s is still short of the keyboard's auto-repeat.
press() {
  local key
  for key in "$@"; do
    hold "$key"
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

# Holds a key down for $2 seconds (default 0.3): long enough for a frame to
# see it even when frames are slow.
hold() {
  xdotool keydown "$1"
  sleep "${2:-0.3}"
  xdotool keyup "$1"
  sleep 0.1
}

# F8, held until the game has written a screenshot (however slow its frames
# are), then copies the picture to $WORK/$1.bmp. The game writes it where
# SHOT_FILE says (by default in its working folder $WORK).
screenshot() {
  local shot=${SHOT_FILE:-$WORK/ScreenShot.bmp}
  rm -f "$shot"
  xdotool keydown F8
  for _ in $(seq 300); do
    [ -s "$shot" ] && break
    sleep 0.1
  done
  xdotool keyup F8
  # Every frame that sees F8 writes the file anew: wait until it is whole and
  # stays so for a moment.
  local size=0 last=-1
  for _ in $(seq 50); do
    size=$(stat -c %s "$shot" 2>/dev/null || echo 0)
    [ "$size" -gt 54 ] && [ "$size" = "$last" ] && break
    last=$size
    sleep 0.1
  done
  [ "$size" -gt 54 ] || fail "F8 wrote no screenshot at $shot"
  cp "$shot" "$WORK/$1.bmp"
  if [ -n "${SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$SCREENSHOT_DIR"
    convert "$WORK/$1.bmp" "$SCREENSHOT_DIR/$1.png"
  fi
}

# Fails unless the picture $1 shows the textured world of the starting view:
# blue sky at the top, the stone wall across the middle and grass at the
# bottom left. Without their textures the dome and the walls would be flat
# white or grey and the ground white, so this shows the art was found.
textured_world_seen() {
  local size W H r g b
  size=$(image_size "$1")
  W=${size%x*}
  H=${size#*x}
  read -r r g b <<<"$(mean_rgb "$1" "${W}x$((H * 24 / 100))+0+0")"
  [ "$b" -gt $((r + 40)) ] || fail "no sky at the top of $1: $r $g $b"
  read -r r g b <<<"$(mean_rgb "$1" "${W}x$((H * 9 / 100))+0+$((H * 42 / 100))")"
  [ "$r" -gt 60 ] && [ "$r" -lt 200 ] && [ "$((r > b ? r - b : b - r))" -lt 40 ] ||
    fail "no stone wall across the middle of $1: $r $g $b"
  read -r r g b <<<"$(mean_rgb "$1" "$((W * 18 / 100))x$((H * 7 / 100))+0+$((H * 92 / 100))")"
  [ "$g" -gt $((r + 30)) ] && [ "$g" -gt "$b" ] || fail "no grass at the bottom left of $1: $r $g $b"
}

# Width x height of a BMP file.
image_size() {
  identify -format "%wx%h" "$1"
}

# Mean red, green and blue (0-255) of the region WxH+X+Y of an image.
mean_rgb() {
  convert "$1" -crop "$2" +repage -format "%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]" info:
}

# Per cent of the region's pixels that are near black (the text colour of
# the untinted scheme).
black_percent() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 12% -negate \
    -format "%[fx:int(100*mean)]" info:
}

# Number of separate runs of dark grey (cannonball) pixels along row $2.
ball_runs() {
  convert "$1" -crop "$(image_size "$1" | cut -dx -f1)x1+0+$2" txt:- | awk -F'[(),]' '
    NR > 1 {
      r = $6; g = $7; b = $8; top = r; if (g > top) top = g; if (b > top) top = b
      d = b - r; if (d < 0) d = -d
      ball = (top < 150 && d < 40)
      if (ball && !before) runs++
      before = ball
    }
    END { print runs + 0 }'
}

# Escape, held until the game has ended (however slow its frames are); sets
# EXIT_CODE.
quit_game() {
  xdotool keydown Escape
  wait_exit 60
  xdotool keyup Escape
}

# Sound capture: OpenAL Soft's wave backend writes the game's mix to
# $WORK/mix.wav instead of a sound card.
capture_sound() {
  cat > "$WORK/alsoft.conf" <<CONF
[general]
drivers = wave
channels = mono
sample-type = int16
frequency = 22050
[wave]
file = $WORK/mix.wav
CONF
  export ALSOFT_CONF="$WORK/alsoft.conf"
}

# RMS level (0-1) of the band around $1 Hz in the capture, from second $2 for
# $3 seconds.
tone_level() {
  local low=$(($1 - 40)) high=$(($1 + 40))
  sox "$WORK/mix.wav" -n trim "$2" "$3" sinc "$low-$high" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}

# Whether the band around $1 Hz sounds (level above 0.02) anywhere in the
# capture from second $2 for $3 seconds, looked at in quarter seconds.
tone_heard() {
  local from=$2 to level
  to=$(awk -v a="$2" -v b="$3" 'BEGIN { print a + b }')
  while awk -v a="$from" -v b="$to" 'BEGIN { exit !(a < b) }'; do
    level=$(tone_level "$1" "$from" 0.25)
    if awk -v l="${level:-0}" 'BEGIN { exit !(l > 0.02) }'; then
      return 0
    fi
    from=$(awk -v a="$from" 'BEGIN { print a + 0.25 }')
  done
  return 1
}

# The start (in seconds, to a quarter) of the first quarter second in which
# the band around $1 Hz sounds; nothing when it never does.
first_heard() {
  local from=0 length
  length=$(capture_length)
  while awk -v a="$from" -v b="$length" 'BEGIN { exit !(a < b) }'; do
    if tone_heard "$1" "$from" 0.25; then
      echo "$from"
      return 0
    fi
    from=$(awk -v a="$from" 'BEGIN { print a + 0.25 }')
  done
}

# Prints, for each band given, one mark per half second of the capture: '#'
# where it sounds, '.' where it does not. Shown when a sound check fails.
sound_timeline() {
  local hz from length
  length=$(capture_length)
  for hz in "$@"; do
    printf '%5s Hz ' "$hz" >&2
    from=0
    while awk -v a="$from" -v b="$length" 'BEGIN { exit !(a < b) }'; do
      if tone_heard "$hz" "$from" 0.5; then printf '#' >&2; else printf '.' >&2; fi
      from=$(awk -v a="$from" 'BEGIN { print a + 0.5 }')
    done
    echo >&2
  done
}

# Seconds of sound in the capture.
capture_length() {
  soxi -D "$WORK/mix.wav"
}
