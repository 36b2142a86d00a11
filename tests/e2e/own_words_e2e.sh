#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Started from a terminal, the game says in one line of its own what keeps it
# from its display or its sound, and nothing of the libraries' noise: with
# no display it ends with code 1 and tries no box; with no sound device it
# plays silent.
source "$(dirname "$0")/lib.sh"

# Runs the game with the environment changes given (NAME=value, or -u NAME)
# and no window to wait for; its standard error in $WORK/game.err.
run_alone() {
  EXIT_CODE=0
  (cd "$WORK" && env "$@" "$GAME" >/dev/null 2>"$WORK/game.err") || EXIT_CODE=$?
}

# No display: its exact line, or SDL's reason when one is named but cannot be reached.
unused=65000
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
while IFS='|' read -r environment line; do
  read -r -a changes <<<"$environment"
  run_alone "${changes[@]}"
  [ "$EXIT_CODE" = 1 ] || fail "$environment: ended with code $EXIT_CODE, not 1"
  [ "$(wc -l <"$WORK/game.err")" = 1 ] && grep -Eq "$line" "$WORK/game.err" \
    || fail "$environment: standard error is not the one line: $(cat "$WORK/game.err")"
done <<LIST
-u DISPLAY -u WAYLAND_DISPLAY|^vantrel: no display to open a window on \(DISPLAY and WAYLAND_DISPLAY are unset\)$
DISPLAY= WAYLAND_DISPLAY=|^vantrel: no display to open a window on \(DISPLAY and WAYLAND_DISPLAY are unset\)$
-u WAYLAND_DISPLAY DISPLAY=:$unused|^vantrel: no display to open a window on \(SDL: .+\)$
XDG_RUNTIME_DIR=$WORK DISPLAY=:$unused WAYLAND_DISPLAY=wayland-$unused|^vantrel: no display to open a window on \(SDL: .+\)$
LIST

# No sound device: OpenAL Soft's ALSA backend where ALSA knows no device, and
# OpenAL Soft with no backend it knows. The game plays on, and is quit.
: >"$WORK/no-devices.conf"
while IFS='|' read -r environment line; do
  read -r -a changes <<<"$environment"
  for change in "${changes[@]}"; do export "${change?}"; done
  start_game
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "$environment: Escape ended with code $EXIT_CODE"
  [ "$(cat "$WORK/game.err")" = "$line" ] \
    || fail "$environment: standard error is not the one line: $(cat "$WORK/game.err")"
  for change in "${changes[@]}"; do unset "${change%%=*}"; done
done <<LIST
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$WORK/no-devices.conf|vantrel: no sound device (ALSA: Unknown PCM default); playing silent
ALSOFT_DRIVERS=nonesuch|vantrel: no sound device (OpenAL Soft could open none); playing silent
LIST
echo "own words e2e: all passed"
