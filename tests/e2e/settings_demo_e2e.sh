#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A recording keeps the player's settings: a game recorded with the
# screenshot moved to F7 and walking moved from W to Z plays back to the same
# summary, and F7 still writes the screenshot in the playback, although the
# player's settings file has changed meanwhile to give F7 nothing. The
# playback's picture is the recording's, taken after walking with Z: a
# playback that did not walk would see the arena from elsewhere.
source "$(dirname "$0")/lib.sh"
DATA=${DATA:?folder with the generated art/ and sounds/}

settings=$XDG_CONFIG_HOME/vantrel/settings.ini
mkdir -p "$(dirname "$settings")"
cat >"$settings" <<'INI'
[keys]
screenshot = F7
walk_forward = Z
unbind = W, F8
INI

recording=$WORK/mine.demo
GAME_OPTIONS="--record $recording" start_game "$DATA" >"$WORK/recorded.out"
hold F4 0.5
hold z 0.6
screenshot recorded F7
quit_game
[ "$EXIT_CODE" = 0 ] || fail "the recording ended with code $EXIT_CODE"
recorded=$(grep '^demo: ' "$WORK/recorded.out" || true)
[ -n "$recorded" ] || fail "the recording printed no summary: $(cat "$WORK/recorded.out")"

# Another player's settings: F7 frees, F8 back, W walks, Z does nothing.
cat >"$settings" <<'INI'
[keys]
unbind = F7, Z
walk_forward = W
INI

# Played back in a folder of its own, which F7 alone can fill.
mkdir -p "$WORK/played"
cp -r "$DATA/art" "$DATA/sounds" "$WORK/played/"
code=0
(cd "$WORK/played" && exec "$GAME" --timedemo "$recording") >"$WORK/played.out" 2>"$WORK/played.err" || code=$?
[ "$code" = 0 ] || fail "the playback ended with code $code: $(cat "$WORK/played.err")"
played=$(grep '^demo: ' "$WORK/played.out" || true)
[ "$played" = "$recorded" ] || fail "the playback ended with '$played', the recording with '$recorded'"
[ -s "$WORK/played/ScreenShot.bmp" ] || fail "the recorded F7 wrote no screenshot in the playback"
cmp -s "$WORK/ScreenShot.bmp" "$WORK/played/ScreenShot.bmp" ||
  fail "the playback's last F7 picture is not the recording's: it did not walk as recorded"
echo "settings demo e2e: all passed"
