# SPDX-License-Identifier: GPL-2.0-or-later
# Helpers for tests that play the real game under an X display, as a player
# would: start it in a folder, find its window, press keys, take screenshots,
# and wait for it to end.
set -eEuo pipefail

GAME=${GAME:?path to the vantrel program}
WORK=$(mktemp -d)
GAME_PID=
OWN_DISPLAY_PID=

# Runs under `set -e`: a kill of a process already gone must not stop it.
# Folders a test made read-only are made writable again first: an ordinary
# user cannot remove what is in them otherwise (root can).
clean_up() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
  if [ -n "$OWN_DISPLAY_PID" ]; then kill "$OWN_DISPLAY_PID" 2>/dev/null || true; fi
  chmod -R u+rwX "$WORK" 2>/dev/null || true
  rm -rf "$WORK"
}
trap clean_up EXIT

# A command that fails ends the test, as set -e does, but says which it was,
# so a helper tool that fails (sox, cp, wtype, the demo rewriter) is named.
# Inside $(...) it is told, and the shell that waited on it then fails.
failed_command() {
  local code=$1
  if [ "$BASH_SUBSHELL" != 0 ]; then
    echo "'$3' failed with code $code (line $2)" >&2
    exit "$code"
  fi
  # A fail inside $(...) has told everything already.
  [ ! -e "$WORK/failed" ] || exit 1
  fail "'$3' failed with code $code (line $2)"
}
trap 'failed_command "$?" "$LINENO" "$BASH_COMMAND"' ERR
# The game reads the player's settings from here: a folder of the test's own,
# so a settings file of whoever runs the tests changes nothing.
export XDG_CONFIG_HOME="$WORK/config"

# The top-level windows, told when a test fails.
show_windows() {
  xwininfo -root -tree 2>/dev/null | grep '"' || true
}

fail() {
  trap - ERR  # what fail does itself may fail quietly
  touch "$WORK/failed" 2>/dev/null || true
  echo "FAIL: $*" >&2
  if [ -n "$GAME_PID" ] && game_ended; then
    local code=0
    wait "$GAME_PID" 2>/dev/null || code=$?
    # Only the shell that started the game learns its code (else 127).
    if [ "$code" = 127 ]; then
      echo "the game had ended" >&2
    else
      echo "the game had ended, with code $code" >&2
    fi
  fi
  echo "windows on the display:" >&2
  show_windows >&2
  echo "the game's standard error:" >&2
  cat "$WORK/game.err" >&2 2>/dev/null || true
  exit 1
}

# The key xdotool is to press: an F-key by its code. Newer keyboard maps give
# an F-key's symbol four levels (a fifth switches consoles), and xdotool,
# given the name, presses it with Alt; given the code, it presses the key
# alone, as a player does.
key_code() {
  if [[ $1 =~ ^F[0-9]+$ ]]; then
    xmodmap -pke | awk -v name="$1" '$4 == name { print $2; exit }'
  else
    echo "$1"
  fi
}

# Starts an X server of the test's own on a free display, with the Xvfb
# arguments given, and makes it the display of everything that follows.
own_display() {
  local number
  for _ in $(seq 20); do
    number=$((100 + RANDOM % 4000))
    [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -noreset -nolisten tcp "$@" 2>/dev/null &
    OWN_DISPLAY_PID=$!
    for _ in $(seq 100); do
      kill -0 "$OWN_DISPLAY_PID" 2>/dev/null || break  # the number was taken after all
      if xdpyinfo -display ":$number" >/dev/null 2>&1; then
        export DISPLAY=":$number"
        return 0
      fi
      sleep 0.1
    done
    kill "$OWN_DISPLAY_PID" 2>/dev/null || true
    OWN_DISPLAY_PID=
  done
  fail "no X server of our own would start"
}

# Running as root, makes the unprivileged user $1 when missing (two tests
# starting together may both try; one of them makes it), lets every user
# through $WORK, and sets OTHER_USER to that user and AS_USER to the command
# that runs a program as it. As anyone else both stay empty: the test runs as
# itself, an ordinary user already, and needs no other (nor useradd, which is
# not on an ordinary user's PATH).
AS_USER=()
OTHER_USER=
as_other_user() {
  [ "$(id -u)" = 0 ] || return 0
  id -u "$1" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$1" ||
    id -u "$1" >/dev/null
  chmod 711 "$WORK"
  OTHER_USER=$1
  AS_USER=(setpriv --reuid="$1" --regid="$(id -g "$1")" --clear-groups)
}

# Hands the files and folders given, and all in them, to the user of
# as_other_user; they are the test's own already when there is none.
hand_over() {
  [ -z "$OTHER_USER" ] || chown -R "$OTHER_USER:" "$@"
}

# Makes $WORK/home, the home of whoever plays (the user of as_other_user, or
# the test's own), with that player's own key to the test display, which
# XAUTHORITY then names.
player_home() {
  mkdir -p "$WORK/home"
  if [ -n "${XAUTHORITY:-}" ]; then
    xauth -f "$XAUTHORITY" extract "$WORK/home/.Xauthority" "$DISPLAY" || fail "no key to $DISPLAY to hand on"
    export XAUTHORITY=$WORK/home/.Xauthority
  fi
  hand_over "$WORK/home"
}

# Copies the build's own shared libraries that $GAME links (the sanitizer
# build links one) into folder $1, and has them found there first: a copy of
# the program run by another user cannot reach the build tree either.
take_build_libraries() {
  local library
  for library in $(ldd "$GAME" | awk -v tree="$(dirname "$GAME")/" 'index($3, tree) == 1 { print $3 }'); do
    cp "$library" "$1/"
    chmod a+r "$1/$(basename "$library")"
  done
  export LD_LIBRARY_PATH=$1${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
}

# Copies the program $GAME, with the art and sounds beside it, into
# $WORK/program and points GAME there, so the user of as_other_user can run
# it wherever the build lies: a clone in a private folder (mode 0700, as
# mktemp -d, /root and Debian's home folders make) is out of its reach.
# Without another user the test runs the program where it is.
game_for_other_user() {
  [ -n "$OTHER_USER" ] || return 0
  local from
  from=$(dirname "$GAME")
  mkdir -p "$WORK/program"
  cp "$GAME" "$WORK/program/"
  for data in art sounds; do
    if [ -d "$from/$data" ]; then cp -r "$from/$data" "$WORK/program/"; fi
  done
  take_build_libraries "$WORK/program"
  # The sanitizer build's leak suppressions, read as the program ends.
  local suppressions
  suppressions=$(tr ':' '\n' <<<"${LSAN_OPTIONS:-}" | sed -n 's/^suppressions=//p')
  if [ -n "$suppressions" ]; then
    cp "$suppressions" "$WORK/program/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/"$suppressions"/"$WORK/program/lsan.supp"}
  fi
  chmod -R a+rX "$WORK/program"
  GAME=$WORK/program/$(basename "$GAME")
  "${AS_USER[@]}" test -x "$GAME" || fail "the other user cannot run $GAME"
}

# Window id of the first top-level window whose title is exactly $1, or nothing.
# A window that goes while the tree is read (SDL makes and drops windows of
# its own as it starts) fails the read; that read finds nothing, and callers
# that wait look again.
window_id() {
  { xwininfo -root -tree 2>/dev/null || true; } |
    awk -v title="\"$1\":" '$2 == title || index($0, title) { print $1; exit }'
}

wait_window() {
  local title=$1 id
  for _ in $(seq 300); do
    id=$(window_id "$title")
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    if [ -n "$GAME_PID" ] && game_ended; then
      fail "the game ended while a window titled '$title' was awaited"
    fi
    sleep 0.1
  done
  fail "no window titled '$title'"
}

# Starts the game in $WORK (with art/ and sounds/ when given as $1) and waits
# for its window. GAME_OPTIONS holds the command-line options, if any. Its
# standard error is kept in $WORK/game.err. GAME_PATH, when set, is the game's
# own PATH.
start_game() {
  local data=${1:-}
  local -a options
  read -r -a options <<<"${GAME_OPTIONS:-}"
  if [ -n "$data" ]; then
    cp -r "$data/art" "$data/sounds" "$WORK/" 2>/dev/null || true
  fi
  (cd "$WORK" && PATH=${GAME_PATH:-$PATH} exec "$GAME" "${options[@]}" 2>"$WORK/game.err") &
  GAME_PID=$!
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
  sleep 0.5
}

# Width x height of the game window.
geometry() {
  xwininfo -id "$GAME_WINDOW" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'
}

# Width x height of the window titled "Vantrel 1.0", or nothing while there
# is none.
game_window_size() {
  local id
  id=$(window_id "Vantrel 1.0")
  [ -z "$id" ] || xwininfo -id "$id" 2>/dev/null | awk '/Width:/{w=$2} /Height:/{h=$2} END{if (w) print w "x" h}'
}

# Whether the game has a window again, of another size than $1 (WxH): a mode
# change re-created it.
resized_from() {
  local size
  size=$(game_window_size)
  [ -n "$size" ] && [ "$size" != "$1" ]
}

# Waits up to 60 s for the game's window to be re-created at another size
# than WINDOW_SIZE; fails otherwise. Sets WINDOW_SIZE and GAME_WINDOW anew.
wait_resized() {
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -le "$deadline" ]; do
    resized_from "$WINDOW_SIZE" && break
    if [ -n "$GAME_PID" ] && game_ended; then
      fail "the game ended while its window was awaited at another size than $WINDOW_SIZE"
    fi
    sleep 0.1
  done
  resized_from "$WINDOW_SIZE" || fail "no window of another size than $WINDOW_SIZE within 60 s"
  WINDOW_SIZE=$(game_window_size)
  GAME_WINDOW=$(window_id "Vantrel 1.0")
}

# F1, pressed as a player would (short of the keyboard's auto-repeat, so it
# changes the mode once), then up to 20 s for the game's window to be
# re-created at another size than WINDOW_SIZE; pressed again when a slow
# frame missed it, three times at most. Sets WINDOW_SIZE and GAME_WINDOW anew.
next_resolution() {
  local deadline
  for _ in 1 2 3; do
    hold F1
    deadline=$((SECONDS + 20))
    while [ "$SECONDS" -le "$deadline" ]; do
      if resized_from "$WINDOW_SIZE"; then
        WINDOW_SIZE=$(game_window_size)
        GAME_WINDOW=$(window_id "Vantrel 1.0")
        return 0
      fi
      if [ -n "$GAME_PID" ] && game_ended; then
        fail "the game ended while F1 changed its $WINDOW_SIZE window"
      fi
      sleep 0.1
    done
  done
  fail "three presses of F1 did not re-create the $WINDOW_SIZE window"
}

# Waits for the window a mode change opens again. The new window may reuse
# the old one's id: give the change time first.
reopened() {
  sleep 1
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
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

# Whether a window titled $1 is there.
window_shown() {
  [ -n "$(window_id "$1")" ]
}

# Holds key $1 until a window titled $2 opens, for at most 60 s, then answers
# that box with key $3.
answer_box_after() {
  hold_until "$1" 60 window_shown "$2" || fail "$1 opened no window titled '$2' within 60 s"
  answer_box "$2" "$3"
}

# Answers the message box titled $1 with key $2 (Return: Yes, Escape: No).
answer_box() {
  local id
  id=$(wait_window "$1")
  sleep 0.3
  xdotool key --window "$id" "$2"
}

game_ended() {
  ! kill -0 "$GAME_PID" 2>/dev/null
}

# Waits up to $1 seconds for the game to end and sets EXIT_CODE to its code.
wait_exit() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    if game_ended; then
      EXIT_CODE=0
      wait "$GAME_PID" || EXIT_CODE=$?
      GAME_PID=
      cat "$WORK/game.err" >&2  # what the game wrote, for the test's log
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within $seconds s"
}

# Holds a key down for $2 seconds (default 0.3): long enough for a frame to
# see it even when frames are slow.
hold() {
  xdotool keydown "$(key_code "$1")"
  sleep "${2:-0.3}"
  xdotool keyup "$(key_code "$1")"
  sleep 0.1
}

# Holds key $1 down until the command after $2 succeeds, for at most $2
# seconds; fails when it never does.
hold_until() {
  local key=$1 deadline=$((SECONDS + $2)) met=1
  shift 2
  xdotool keydown "$(key_code "$key")"
  while [ "$SECONDS" -le "$deadline" ]; do
    if "$@"; then
      met=0
      break
    fi
    sleep 0.1
  done
  xdotool keyup "$(key_code "$key")"
  return $met
}

# Waits up to $2 seconds for the game to write file $1; fails when it does
# not, or ends first.
wait_file() {
  local path=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    [ -s "$path" ] && return 0
    if [ -n "$GAME_PID" ] && game_ended; then
      fail "the game ended before it wrote $path"
    fi
    sleep 0.1
  done
  fail "the game did not write $path within $seconds s"
}

# Runs the game in $WORK/$1 (made fresh, with the art and sounds of $DATA) with the
# further options given, in the background; PID in GAME_PID.
launch_in() {
  local folder=$WORK/$1
  shift
  mkdir -p "$folder"
  cp -r "$DATA/art" "$DATA/sounds" "$folder/"
  (cd "$folder" && exec "$GAME" "$@" >"$folder/out" 2>"$folder/err") &
  GAME_PID=$!
}

# Waits for the game to end with code $1; $2 names the run.
ended_with() {
  local code=0
  wait "$GAME_PID" || code=$?
  GAME_PID=
  [ "$code" = "$1" ] || fail "$2 ended with code $code: $(cat "$WORK/$2/err")"
}

# Pauses the playback in the game's window (Space), then steps it back a
# frame at a time (,), a press each $3 seconds and $2 presses at most, until
# it has written the picture $1; fails when it never does.
step_back_until() {
  xdotool key space
  for _ in $(seq "$2"); do
    xdotool key comma
    sleep "$3"
    [ -s "$1" ] && break
  done
  wait_file "$1" 10
}

# Whether file $1 has been written, or the game has ended and never will.
written_or_ended() {
  test -s "$1" || { [ -n "$GAME_PID" ] && game_ended; }
}

# F8 (or the key $2), held until the game has written a screenshot (however
# slow its frames are), then copies the picture to $WORK/$1.bmp. The game
# writes it where SHOT_FILE says (by default in its working folder $WORK).
screenshot() {
  local key=${2:-F8}
  local shot=${SHOT_FILE:-$WORK/ScreenShot.bmp}
  rm -f "$shot"
  hold_until "$key" 30 written_or_ended "$shot" || fail "$key wrote no screenshot at $shot"
  keep_screenshot "$1" "$key"
}

# Waits until the screenshot the game is writing (after the key $2, F8 by
# default) is whole, then copies it to $WORK/$1.bmp.
keep_screenshot() {
  local key=${2:-F8}
  local shot=${SHOT_FILE:-$WORK/ScreenShot.bmp}
  # Every frame that sees F8 writes the file anew: wait until it is whole and
  # stays so for a moment.
  local size=0 last=-1
  for _ in $(seq 50); do
    size=$(stat -c %s "$shot" 2>/dev/null || echo 0)
    [ "$size" -gt 54 ] && [ "$size" = "$last" ] && break
    last=$size
    sleep 0.1
  done
  [ "$size" -gt 54 ] || fail "$key wrote no screenshot at $shot"
  # A last frame that still saw F8 may be writing the file anew: copy until
  # the copy is whole.
  for _ in $(seq 50); do
    cp "$shot" "$WORK/$1.bmp"
    [ "$(stat -c %s "$WORK/$1.bmp")" = "$size" ] && break
    sleep 0.1
  done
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

# Writes the art's three bitmaps into folder $1, each broken in its own way;
# each makes one "Error" box.
broken_bitmaps() {
  : > "$1/grass1.bmp"
  { printf 'BM\xff\xff\xff\x7f\0\0\0\0\x36\0\0\0(\0\0\0\xff\xff\0\0\xff\xff\0\0\1\0\x18\0'; head -c 64 /dev/zero; } \
    > "$1/StoneWall.bmp"  # 65535 x 65535 over a few bytes
  printf 'PK\3\4 not a bitmap at all' > "$1/clouds.bmp"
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

# Both playback options refuse demo $1 with a message that goes on with $2,
# code 2 and nothing printed. Run without a display, so a game that got as
# far as opening its window fails otherwise.
refused() {
  local option code
  for option in --play --timedemo; do
    code=0
    DISPLAY= WAYLAND_DISPLAY= "$GAME" "$option" "$1" >"$WORK/out" 2>"$WORK/err" || code=$?
    [ "$code" = 2 ] || fail "$option $1 ended with code $code, not 2: $(cat "$WORK/err")"
    grep -qF "vantrel: $1: $2" "$WORK/err" || fail "$option $1 said '$(cat "$WORK/err")', not '$2'"
    [ ! -s "$WORK/out" ] || fail "$option $1 printed '$(cat "$WORK/out")'"
  done
}

# Escape, held until the game has ended (however slow its frames are); sets
# EXIT_CODE.
quit_game() {
  hold_until Escape 60 game_ended || fail "the game did not end within 60 s of Escape"
  wait_exit 1
}

# Units a second walked while W was held (what=walked) or degrees turned
# while E was (what=turned), fitted over the pictures in the display clock's
# log $1 (display_clock.c) that moved that way (but the first and last fifth
# of a second, where the key's press and release fall between pictures);
# then the pictures a second meanwhile, and how far each picture that moved
# went on average.
per_second() {
  awk -v what="$2" '
    NR > 1 {
      d = what == "walked" ? sqrt(($2 - x) ^ 2 + ($3 - z) ^ 2) : $4 - yaw
      if (d < 0) d = -d
      if (d > 0) { s += d; n++; ts[n] = $1; ss[n] = s }
    }
    { x = $2; z = $3; yaw = $4; t[NR] = $1 }
    END {
      from = ts[1] + 0.2; to = ts[n] - 0.2
      for (i = 1; i <= n; i++) if (ts[i] >= from && ts[i] <= to) {
        m++; st += ts[i]; sd += ss[i]; stt += ts[i] * ts[i]; std += ts[i] * ss[i]
      }
      if (m < 10) { print "none none none"; exit }
      for (i = 1; i <= NR; i++) if (t[i] >= from && t[i] <= to) pictures++
      printf "%.2f %.1f %.3f", (m * std - st * sd) / (m * stt - st * st), pictures / (to - from), s / n
    }' "$1"
}

# Demo playbacks compared picture for picture. $DATA is the folder with the
# generated art/ and sounds/.

# Plays back in $WORK/$1 (made fresh, with the art and sounds) with the
# further options given, its output in $WORK/$1.out; fails unless it ends
# with code 0.
play() {
  local folder=$WORK/$1 code=0
  shift
  mkdir -p "$folder"
  cp -r "$DATA/art" "$DATA/sounds" "$folder/"
  (cd "$folder" && exec "$GAME" "$@") >"$folder.out" 2>"$folder.err" || code=$?
  [ "$code" = 0 ] || fail "$(basename "$folder") ended with code $code: $(cat "$folder.err")"
}

# Run $1 ended with the summary the recording whose output is $WORK/$2.out
# printed.
same_summary() {
  local played recorded
  played=$(grep '^demo: ' "$WORK/$1.out" || true)
  recorded=$(grep '^demo: ' "$WORK/$2.out" || true)
  [ "$played" = "$recorded" ] || fail "$1 ended with '$played', the recording with '$recorded'"
}

# Frame $2's picture in run $1 is that of the unbroken playback, run "whole".
same_picture() {
  local picture=$WORK/$1/ScreenShot-$2.bmp
  [ -s "$picture" ] || fail "$1 wrote no picture of frame $2"
  cmp -s "$picture" "$WORK/whole/ScreenShot-$2.bmp" ||
    fail "$1 showed frame $2 otherwise than an unbroken playback"
}

# Plays demo $1 in $WORK/steps from $2 ms on, pauses it at once after frame
# $3 is shown, then steps it back until the last of the frames after $3 (each
# before it) is shown, writing each of their pictures; each step puts back
# the state kept at the last 60th frame before it. Then stops it.
step_back_pictures() {
  local demo=$1 from_ms=$2 shown=$3
  shift 3
  mkdir -p "$WORK/steps"
  cp -r "$DATA/art" "$DATA/sounds" "$WORK/steps/"
  (cd "$WORK/steps" && exec "$GAME" --play "$demo" --from "$(seconds "$from_ms")" \
    --screenshots-at "$(list "$shown" "$@")" >"$WORK/steps.out" 2>"$WORK/game.err") &
  GAME_PID=$!
  GAME_WINDOW=$(wait_window "Vantrel 1.0")
  wait_file "$WORK/steps/ScreenShot-$shown.bmp" 30
  step_back_until "$WORK/steps/ScreenShot-${!#}.bmp" 150 0.05
  kill -TERM "$GAME_PID"
  wait_exit 10
  [ "$EXIT_CODE" = 0 ] || fail "the stepped playback ended with code $EXIT_CODE"
}

seconds() { awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'; }
list() { local IFS=,; echo "$*"; }

# Has OpenAL Soft's wave backend write the game's mix to file $1 instead of
# a sound card, in the format the further lines give ("key = value" of its
# [general] section).
capture_to_file() {
  local file=$1
  shift
  {
    printf '[general]\ndrivers = wave\n'
    printf '%s\n' "$@"
    printf '[wave]\nfile = %s\n' "$file"
  } >"$WORK/alsoft.conf"
  export ALSOFT_CONF="$WORK/alsoft.conf"
}

# Sound capture: the game's mix to $WORK/mix.wav, mono 16-bit at 22,050 Hz.
capture_sound() {
  capture_to_file "$WORK/mix.wav" "channels = mono" "sample-type = int16" "frequency = 22050"
}

# The golden demo plays only in the current configuration: elsewhere a test
# of it is skipped (ctest's skip code 77), saying why.
golden_demo_plays_here() {
  if [ "${CONFIGURATION:-current}" != current ]; then
    echo "the golden demo plays only in the current configuration; $1"
    exit 77
  fi
}

# Fails unless $1 is a number, naming the measurement $2: a tool that printed
# nothing must not pass a comparison, as "" < 0.002 does in awk.
expect_number() {
  [[ $1 =~ ^[-+]?[0-9]*[.]?[0-9]+([eE][-+]?[0-9]+)?$ ]] || fail "$2 gave no number: '$1'"
}

# RMS level (0-1) of the capture (from second $1 for $2 seconds), with the
# further sox effects given; nothing when sox measures none.
rms_level() {
  local from=$1 seconds=$2
  shift 2
  sox "$WORK/mix.wav" -n trim "$from" "$seconds" "$@" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}

# RMS level (0-1) of the band around $1 Hz in the capture, from second $2 for
# $3 seconds.
tone_level() {
  rms_level "$2" "$3" sinc "$(($1 - 40))-$(($1 + 40))"
}

# Whether the band around $1 Hz sounds (level above 0.02) anywhere in the
# capture from second $2 for $3 seconds, looked at in quarter seconds.
tone_heard() {
  local from=$2 to level
  to=$(awk -v a="$2" -v b="$3" 'BEGIN { print a + b }')
  while awk -v a="$from" -v b="$to" 'BEGIN { exit !(a < b) }'; do
    level=$(tone_level "$1" "$from" 0.25)
    expect_number "$level" "the level of $1 Hz at $from s"
    if awk -v l="$level" 'BEGIN { exit !(l > 0.02) }'; then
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
  # Whole quarters only: sox measures no level in a sliver at the end.
  while awk -v a="$from" -v b="$length" 'BEGIN { exit !(a + 0.25 <= b) }'; do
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
    while awk -v a="$from" -v b="$length" 'BEGIN { exit !(a + 0.5 <= b) }'; do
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

# The frames of demo $1 around the last frame key $2 was held in (its start
# in LAST_MS): CLIP, starting $3 ms before it (at CLIP_MS), STEP, 200 ms
# before it (at STEP_MS), to step back from past a kept state, and VIDEO1
# and VIDEO2, 100 and 250 ms after the clip's start. A video's first picture
# is the one presented at its first frame's time, up to 1/24 s after the
# clip's start: the video's are taken later. $4, if given, is the least
# frame the key must be held to.
frames_before_last_held() {
  local held
  held=$("$DEMO_REWRITE" last-held "$1" "$2")
  [ -z "${4:-}" ] || [ "$held" -gt "$4" ] || fail "the key was held only until frame $held"
  LAST_MS=$("$DEMO_TIMES" started "$1" "$held")
  CLIP_MS=$((LAST_MS - $3))
  STEP_MS=$((LAST_MS - 200))
  read -r CLIP STEP VIDEO1 VIDEO2 < <("$DEMO_TIMES" frame "$1" "$CLIP_MS" "$STEP_MS" \
    $((CLIP_MS + 100)) $((CLIP_MS + 250)) | xargs)
  [ "$((STEP - 2))" -gt 60 ] || fail "frame $STEP is too early to step back from a kept state"
}
