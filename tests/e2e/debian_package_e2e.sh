#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: cpack makes it in the build tree with umask 0002, as
# Debian 13 gives its users, and still every folder in it is 0755 and every
# file 0644 but the program's 0755; lintian finds no error nor warning in it,
# hardening-check passes its program, and the game unpacked from it anywhere
# finds its own data and plays.
source "$(dirname "$0")/lib.sh"
BUILD_DIR=${BUILD_DIR:?the build tree to package}

(cd "$BUILD_DIR" && umask 0002 && cpack -G DEB -B "$WORK/deb" >"$WORK/cpack.txt") || {
  cat "$WORK/cpack.txt" >&2
  fail "cpack -G DEB failed"
}
package=$(echo "$WORK"/deb/vantrel_*.deb)
[ -f "$package" ] || fail "cpack made no vantrel_*.deb"

[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$package" Depends)
# libegl1 and libgl1-mesa-dri are loaded at run time, for videos.
for library in libsdl2 libopenal libc6 libegl1 libgl1-mesa-dri; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

wrong_modes=$(dpkg-deb -c "$package" | awk '{
    want = $1 ~ /^d/ ? "drwxr-xr-x" : $6 == "./usr/games/vantrel" ? "-rwxr-xr-x" : "-rw-r--r--"
  } $1 != want { print $1, $6 }')
[ -z "$wrong_modes" ] || fail "packed with umask 0002, the package holds: $wrong_modes"

# Errors and warnings fail, and so does any tag about hardening; the
# remaining tags are shown.
lintian --fail-on error,warning --info "$package" >"$WORK/lintian.txt" 2>/dev/null || {
  cat "$WORK/lintian.txt" >&2
  fail "lintian found errors or warnings in the package"
}
cat "$WORK/lintian.txt"
! grep -q hardening "$WORK/lintian.txt" || fail "lintian finds the program not hardened"

dpkg-deb -x "$package" "$WORK/unpacked"
for file in usr/games/vantrel usr/share/vantrel/art/grass1.bmp usr/share/vantrel/sounds/Story.wav \
            usr/share/doc/vantrel/copyright usr/share/doc/vantrel/changelog.gz; do
  [ -s "$WORK/unpacked/$file" ] || fail "the package lacks $file"
done

# Built as Debian builds its games: PIE, stack protector, fortified calls,
# read-only relocations bound at start. Control-flow marks reach a program
# only when the C library's start files carry them too, and Debian 12's do
# not (no program of it passes that line), so that line is left out. Newer
# hardening-checks also look for branch protection, which is arm64's form of
# the same marks, and are told the same.
unchecked=(--nocfprotection)
if [[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
  unchecked+=(--nobranchprotection)
fi
hardening-check "${unchecked[@]}" "$WORK/unpacked/usr/games/vantrel" ||
  fail "hardening-check refused the packaged program"

# Started from an empty folder, the unpacked program finds the data beside it.
GAME=$WORK/unpacked/usr/games/vantrel
start_game
sleep 2
screenshot unpacked
textured_world_seen "$WORK/unpacked.bmp"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the unpacked game with code $EXIT_CODE"
echo "Debian package: no lintian errors, the unpacked game found its data and ended with 0"
