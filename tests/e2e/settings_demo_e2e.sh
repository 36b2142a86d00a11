#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A recording keeps the player's settings: a game recorded with the
# screenshot moved to F7 and walking moved from W to Z plays back to the same
# summary, although the player's settings file has changed meanwhile to give
# F7 and Z nothing. A playback writes no picture of the demo's own F7, so the
# viewer asks for the frame of the recording's last F7 picture: it must be
# the recording's, taken after walking with Z; a playback that did not walk
# would see the arena from elsewhere.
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

# The last frame that ran with F7 held wrote the recording's last picture.
REWRITE=${DEMO_REWRITE:?the demo rewriter}
f7=$("$REWRITE" last-held "$recording" 118)
[ "$f7" -ge 0 ] || fail "the recording holds no frame with F7 down"

# Played back in a folder of its own, which only the pictures asked for fill.
mkdir -p "$WORK/played"
cp -r "$DATA/art" "$DATA/sounds" "$WORK/played/"
code=0
(cd "$WORK/played" && exec "$GAME" --timedemo "$recording" --screenshots-at "$f7") >"$WORK/played.out" \
  2>"$WORK/played.err" || code=$?
[ "$code" = 0 ] || fail "the playback ended with code $code: $(cat "$WORK/played.err")"
played=$(grep '^demo: ' "$WORK/played.out" || true)
[ "$played" = "$recorded" ] || fail "the playback ended with '$played', the recording with '$recorded'"
[ ! -e "$WORK/played/ScreenShot.bmp" ] || fail "the demo's own F7 wrote a picture in the viewer's folder"
[ -s "$WORK/played/ScreenShot-$f7.bmp" ] || fail "--screenshots-at $f7 wrote no picture"
cmp -s "$WORK/ScreenShot.bmp" "$WORK/played/ScreenShot-$f7.bmp" ||
  fail "the playback's frame $f7 is not the recording's last F7 picture: it did not walk as recorded"
echo "settings demo e2e: all passed"
