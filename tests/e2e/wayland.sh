# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced after lib.sh by tests that play the game natively on Wayland: a
# headless sway of the test's own, keys typed by wtype, windows read from
# sway's tree. The lib.sh helpers that find windows and press keys are
# redefined here; the others work unchanged.
#
# sway refuses to run as root, so a root test runs it as an unprivileged user
# (made when missing); the game and the tools stay root and reach sway's
# socket by its full path.
SWAY_USER=vantrel-wayland
SWAY_PID=
trap 'stop_sway; clean_up' EXIT

show_windows() {
  swaymsg -t get_tree 2>/dev/null | jq -c '.. | objects | select(.shell? != null)
    | {name, shell, fullscreen_mode, geometry, focused}' || true
}

# Starts sway with one headless output in mode $1 (WxH) and points the game
# and the tools at it (no X display, SDL on Wayland).
start_sway() {
  local run=$WORK/run
  mkdir -m 700 "$run"
  as_other_user "$SWAY_USER"
  hand_over "$run"
  # Every wtype call brings a virtual keyboard that leaves with it, so a key
  # still down when a mode change re-creates the window never comes up for
  # the new one; SDL would repeat it for ever. Without repeat it stays put.
  # A window floats at the size the game gives it instead of filling a tile.
  cat >"$WORK/sway.conf" <<CONF
output HEADLESS-1 mode $1
xwayland disable
input type:keyboard repeat_rate 0
for_window [app_id="vantrel"] floating enable
CONF
  "${AS_USER[@]}" env -i PATH="$PATH" HOME="$run" XDG_RUNTIME_DIR="$run" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway --config "$WORK/sway.conf" &
  SWAY_PID=$!
  local socket
  for _ in $(seq 100); do
    socket=$(compgen -G "$run/sway-ipc.*.sock" || true)
    [ -n "$socket" ] && [ -S "$run/wayland-1" ] && break
    kill -0 "$SWAY_PID" 2>/dev/null || fail "sway did not start"
    sleep 0.1
  done
  [ -n "$socket" ] || fail "sway opened no socket within 10 s"
  export SWAYSOCK=$socket WAYLAND_DISPLAY=$run/wayland-1 SDL_VIDEODRIVER=wayland
  unset DISPLAY
}

stop_sway() {
  [ -n "$SWAY_PID" ] || return 0
  kill "$SWAY_PID" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$SWAY_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$SWAY_PID" 2>/dev/null || true
}

# sway's id of the window titled exactly $1, or nothing.
window_id() {
  swaymsg -t get_tree | jq -r --arg title "$1" \
    'first(.. | objects | select(.shell? != null and .name == $title) | .id) // empty'
}

# Field $2 of sway's record of window $1: shell, fullscreen_mode, or size
# (the width x height the game's surface has).
window_field() {
  swaymsg -t get_tree | jq -r --argjson id "$1" --arg field "$2" '
    first(.. | objects | select(.id? == $id))
    | if $field == "size" then "\(.geometry.width)x\(.geometry.height)" else .[$field] end'
}

# Holds a key down for $2 seconds (default 2: a frame can take well over a
# second under load, and without key repeat a long hold presses once). Each
# wtype call makes a new virtual keyboard; its keyboard focus reaches the
# window only after a moment, so it waits 1.5 s before the key.
hold() {
  timeout 10 wtype -s 1500 -P "$1" -s "$(awk -v s="${2:-2}" 'BEGIN { print int(s * 1000) }')" -p "$1"
  sleep 0.1
}

# Presses the keys named one after the other, each held for half a second,
# from one virtual keyboard: its focus is awaited once (see hold), so the
# keys reach the game within about a second of each other.
press_in_turn() {
  local args=(-s 1500) key
  for key in "$@"; do
    args+=(-P "$key" -s 500 -p "$key" -s 300)
  done
  timeout 15 wtype "${args[@]}"
  sleep 0.1
}

# Presses key $1 again and again until the command after $2 succeeds, for
# at most $2 seconds; fails when it never does. A key pressed by one wtype
# call and let go by the next never reaches the game, so each try is whole.
hold_until() {
  local key=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    hold "$key"
    for _ in $(seq 10); do
      "$@" && return 0
      sleep 0.1
    done
  done
  return 1
}
