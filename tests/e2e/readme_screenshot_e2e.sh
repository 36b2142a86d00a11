#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The README's picture, docs/screenshot.png, is one the game draws: the game
# under test draws it anew with scripts/make-screenshot.sh, and the two may
# differ in no more than a thousandth of their pixels, and there only by a
# rounding's worth of colour. The same comparison must refuse the picture
# moved by one pixel, so it is sharp enough to tell.
source "$(dirname "$0")/lib.sh"
source_dir=$(realpath "$(dirname "$0")/../..")
committed=$source_dir/docs/screenshot.png

"$source_dir/scripts/make-screenshot.sh" "$GAME" "$WORK/drawn.png" || fail "scripts/make-screenshot.sh failed"

# Pixels of $1 and $2 whose colours differ by more than 2 %; fails on sizes
# that differ. ImageMagick 7 counts a pixel by the share of its channels that
# differ, writes a fraction, and follows the count with its share in brackets.
differing_pixels() {
  [ "$(image_size "$1")" = "$(image_size "$2")" ] || fail "$1 is $(image_size "$1"), $2 $(image_size "$2")"
  local count
  count=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true)
  printf '%.0f\n' "${count%% *}"
}
allowed=$(($(image_size "$committed" | tr x '*') / 1000))

differing=$(differing_pixels "$committed" "$WORK/drawn.png")
[ "$differing" -le "$allowed" ] ||
  fail "$differing pixels of docs/screenshot.png are not what the game draws now: run scripts/make-screenshot.sh and commit the picture"
convert "$committed" -roll +1+0 "$WORK/moved.png"
differing=$(differing_pixels "$committed" "$WORK/moved.png")
[ "$differing" -gt "$allowed" ] || fail "the picture moved by a pixel differs in only $differing pixels"
echo "README picture: the game draws it"
