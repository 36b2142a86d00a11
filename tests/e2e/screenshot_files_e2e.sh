#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# F8 in the real game, played by an ordinary user (whoever runs the test, or
# a user it makes when that is root, which writes into read-only folders):
# whatever stands at "ScreenShot.bmp" that the game cannot replace whole stays
# exactly as it was, no link is followed, the picture lands in the player's data folder where it can, standard error says
# why (once while F8 is held), and the game goes on to end with code 0. No
# temporary file is left anywhere. F8 in a playback falls back the same way.
source "$(dirname "$0")/lib.sh"

# The player reaches the working folders and the program through $WORK.
as_other_user vantrel-player
as_player=("${AS_USER[@]}")
game_for_other_user
player_home

# The game as the player, in $FOLDER with $DATA as its data home and, when
# $BLOCKS is set, files limited to that many kilobytes.
cat >"$WORK/as-player" <<SCRIPT
#!/bin/bash
cd "\$FOLDER" || exit 99
[ -z "\${BLOCKS:-}" ] || ulimit -f "\$BLOCKS"
exec ${as_player[*]} env HOME="$WORK/home" XDG_DATA_HOME="\$DATA" MESA_SHADER_CACHE_DISABLE=true "$GAME" "\$@" \
  >"\$FOLDER/../out"
SCRIPT
chmod 755 "$WORK/as-player"

# A fresh case: the working folder $FOLDER and the data home $DATA, both the
# player's, and a picture of the player's own in $WORK/good.bmp.
new_case() {
  export FOLDER=$WORK/$1/folder DATA=$WORK/$1/data BLOCKS=
  mkdir -p "$FOLDER" "$DATA"
  hand_over "$WORK/$1"
  FALLBACK=$DATA/vantrel/ScreenShot.bmp
}
convert -size 7x5 xc:orange "BMP3:$WORK/good.bmp"
printf 'the player'"'"'s own notes\n' >"$WORK/notes.txt"

# Starts the game as the player.
start_as_player() {
  GAME=$WORK/as-player start_game
}

# Holds F8 until standard error says $1 (a screenshot's fate), for at most 30 s.
f8_until_told() {
  hold_until F8 30 grep -qF "$1" "$WORK/game.err" || fail "F8 never made the game say '$1'"
}

# Standard error holds line $1 exactly once (F8 was held over many frames).
told_once() {
  [ "$(grep -cxF "$1" "$WORK/game.err")" = 1 ] ||
    fail "standard error does not say '$1' exactly once: $(cat "$WORK/game.err")"
}

# The folder $1 holds exactly the names $2 (sorted, space-separated): no
# temporary file is left.
holds_only() {
  local names
  names=$(ls -A "$1" | sort | xargs)
  [ "$names" = "$2" ] || fail "$1 holds '$names', not '$2'"
}

ends_with_0() {
  quit_game
  [ "$EXIT_CODE" = 0 ] || fail "$1: Escape ended the game with code $EXIT_CODE"
}

# The picture in the data folder is the window's, at the window's size.
fallback_picture() {
  SHOT_FILE=$FALLBACK keep_screenshot "$1"
  [ "$(image_size "$WORK/$1.bmp")" = "$(geometry)" ] ||
    fail "$1: the picture is $(image_size "$WORK/$1.bmp"), the window $(geometry)"
}

# A link to the player's notes: the notes were overwritten with the picture.
new_case link
ln -s "$WORK/notes.txt" "$FOLDER/ScreenShot.bmp"
start_as_player
f8_until_told "saved as $FALLBACK"
fallback_picture link
told_once "vantrel: ScreenShot.bmp: is a symbolic link; screenshot saved as $FALLBACK"
[ "$(readlink "$FOLDER/ScreenShot.bmp")" = "$WORK/notes.txt" ] || fail "the link was replaced"
[ "$(cat "$WORK/notes.txt")" = "the player's own notes" ] || fail "the link was followed: $(head -c 80 "$WORK/notes.txt")"
holds_only "$FOLDER" "ScreenShot.bmp"
holds_only "$DATA/vantrel" "ScreenShot.bmp"
ends_with_0 link

# A FIFO: opening it would block the game for as long as nobody reads it.
new_case fifo
mkfifo "$FOLDER/ScreenShot.bmp"
hand_over "$FOLDER/ScreenShot.bmp"
start_as_player
f8_until_told "saved as $FALLBACK"
fallback_picture fifo
told_once "vantrel: ScreenShot.bmp: is not a regular file; screenshot saved as $FALLBACK"
[ -p "$FOLDER/ScreenShot.bmp" ] || fail "the FIFO is gone"
holds_only "$FOLDER" "ScreenShot.bmp"
ends_with_0 fifo

# A folder the player cannot write, with an earlier picture in it.
new_case read-only
cp "$WORK/good.bmp" "$FOLDER/ScreenShot.bmp"
chmod 555 "$FOLDER"
start_as_player
f8_until_told "saved as $FALLBACK"
fallback_picture read-only
told_once "vantrel: ScreenShot.bmp: cannot be written: Permission denied; screenshot saved as $FALLBACK"
cmp -s "$WORK/good.bmp" "$FOLDER/ScreenShot.bmp" || fail "the earlier picture in the read-only folder changed"
holds_only "$FOLDER" "ScreenShot.bmp"
ends_with_0 read-only

# Neither folder can be written: the picture is lost, and the player told.
new_case nowhere
mkdir "$DATA/vantrel"
hand_over "$DATA/vantrel"
chmod 555 "$FOLDER" "$DATA/vantrel"
start_as_player
lost="vantrel: screenshot not saved: ScreenShot.bmp: cannot be written: Permission denied; $FALLBACK: cannot be written: Permission denied"
f8_until_told "$lost"
told_once "$lost"
holds_only "$FOLDER" ""
holds_only "$DATA/vantrel" ""
ends_with_0 nowhere

# A file limit below the picture's size (a full disk fails alike): the write
# fails part way in both folders, the earlier picture stays whole, and the
# game lives on (the limit's signal would end it).
new_case file-limit
cp "$WORK/good.bmp" "$FOLDER/ScreenShot.bmp"
hand_over "$FOLDER/ScreenShot.bmp"
export BLOCKS=1024
start_as_player
lost="vantrel: screenshot not saved: ScreenShot.bmp: cannot be written: File too large; $FALLBACK: cannot be written: File too large"
f8_until_told "$lost"
told_once "$lost"
cmp -s "$WORK/good.bmp" "$FOLDER/ScreenShot.bmp" || fail "the earlier picture changed under the file limit"
holds_only "$FOLDER" "ScreenShot.bmp"
holds_only "$DATA/vantrel" ""
ends_with_0 file-limit
# F8 in a paused playback in a folder the player cannot write: the paused
# frame's picture, named by its number, lands in the data folder as any
# picture does, and both outputs say where.
if [ "${CONFIGURATION:-current}" = current ]; then
  new_case playback
  cp "${GOLDEN:?the golden demo}" "$WORK/playback/golden.demo"
  hand_over "$WORK/playback/golden.demo"
  chmod 555 "$FOLDER"
  GAME_OPTIONS="--play $WORK/playback/golden.demo --from 5" start_as_player
  xdotool key space
  sleep 0.5
  hold F8 0.1
  for _ in $(seq 100); do
    grep -q "^screenshot saved as " "$WORK/playback/out" && break
    sleep 0.1
  done
  picture=$(sed -n 's/^screenshot saved as //p' "$WORK/playback/out")
  [[ $picture =~ ^$DATA/vantrel/ScreenShot-[0-9]+[.]bmp$ ]] ||
    fail "F8 in a paused playback told '$(cat "$WORK/playback/out")', no picture in the data folder"
  told_once "vantrel: ${picture##*/}: cannot be written: Permission denied; screenshot saved as $picture"
  holds_only "$FOLDER" ""
  ends_with_0 playback
fi
echo "screenshot files e2e: all passed"
