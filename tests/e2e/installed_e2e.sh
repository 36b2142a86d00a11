#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The installed game as a player gets it from the desktop's menu: installed
# to a fresh prefix, started by an ordinary user from an empty folder that
# user cannot write. The art and sounds must come from the installed data
# folder, and F8 must land in the user's data folder and say so. The
# installed desktop entry, metadata and manual page pass their own
# validators. Installed with umask 0002, as Debian 13 gives its users, nothing
# is writable by more than its owner; the uninstall target then removes every
# file and folder the install made, and nothing that was there before.
source "$(dirname "$0")/lib.sh"
BUILD_DIR=${BUILD_DIR:?the build tree to install}
APP_ID=${APP_ID:?the application id}

prefix=$WORK/prefix
# The player must reach the prefix and the working folder through $WORK.
chmod 711 "$WORK"
# A file of someone else's, in a folder the install shares, that the
# uninstall must leave with its folders.
mkdir -p "$prefix/share/applications"
printf '[Desktop Entry]\n' >"$prefix/share/applications/other.desktop"
chmod 755 "$prefix" "$prefix/share" "$prefix/share/applications"
chmod 644 "$prefix/share/applications/other.desktop"
umask 0002
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
writable=$(find "$prefix" ! -type l -perm /022)
[ -z "$writable" ] || fail "installed with umask 0002, writable by more than their owner: $writable"

expected=(
  bin/vantrel
  "share/applications/$APP_ID.desktop"
  "share/metainfo/$APP_ID.metainfo.xml"
  share/man/man6/vantrel.6.gz
  share/doc/vantrel/README.md share/doc/vantrel/copyright share/doc/vantrel/changelog.gz
  share/doc/vantrel/docs/screenshot.png
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$APP_ID.png")
done
for file in "$BUILD_DIR"/art/* "$BUILD_DIR"/sounds/*; do
  expected+=("share/vantrel/${file#"$BUILD_DIR"/}")
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "cmake --install did not install $file"
done
[ "$(identify -format %wx%h "$prefix/share/icons/hicolor/16x16/apps/$APP_ID.png")" = 16x16 ] ||
  fail "the 16-pixel icon is not 16 x 16"

desktop-file-validate "$prefix/share/applications/$APP_ID.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$APP_ID.metainfo.xml" ||
  fail "appstreamcli refused the metadata"
# The metadata names the licence the copyright file gives the whole game.
metadata_licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$prefix/share/metainfo/$APP_ID.metainfo.xml")
game_licence=$(awk '/^Files: \*$/ { game = 1; next } game && /^License:/ { print $2; exit }' "$prefix/share/doc/vantrel/copyright")
[ -n "$game_licence" ] && [ "$metadata_licence" = "$game_licence" ] ||
  fail "the metadata's licence '$metadata_licence' is not the copyright file's '$game_licence'"
mandoc -Tlint -W warning "$prefix/share/man/man6/vantrel.6.gz" || fail "mandoc found faults in the manual page"

# Every link and the picture of the installed README lead to installed files.
doc=$prefix/share/doc/vantrel
links=$(grep -o -e '](\([^)]*\))' -e 'src="[^"]*"' "$doc/README.md" | sed 's/^](//; s/)$//; s/^src="//; s/"$//')
[ -n "$links" ] || fail "found no links in the installed README"
for link in $links; do
  [[ "$link" == *://* ]] || [ -s "$doc/${link%%#*}" ] || fail "the installed README links to $link, which is not installed"
done

# The installed program answers on the command line without a display, and
# its version is the one the changelog and the metadata's last release give.
version=$("$prefix/bin/vantrel" --version)
[ "${version%%$'\n'*}" = "Vantrel 1.0" ] || fail "--version says '$version', not Vantrel 1.0 first"
changelog_version=$(zcat "$doc/changelog.gz" | sed -n '1s/^vantrel (\(.*\)).*/\1/p')
release_version=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$prefix/share/metainfo/$APP_ID.metainfo.xml" | head -1)
[ "Vantrel $changelog_version" = "${version%%$'\n'*}" ] && [ "$release_version" = "$changelog_version" ] ||
  fail "--version says '${version%%$'\n'*}', the changelog $changelog_version, the metadata $release_version"
code=0
"$prefix/bin/vantrel" --no-such-option 2>"$WORK/usage.txt" || code=$?
[ "$code" = 2 ] && grep -q -- --windowed "$WORK/usage.txt" || fail "an unknown option gave code $code, not 2 with the usage"

# An ordinary user (whoever runs the test, or one it makes as root, which
# writes into read-only folders).
as_other_user vantrel-player
mkdir -p "$WORK/folder"
chmod 555 "$WORK/folder"
player_home
cat >"$WORK/as-player" <<SCRIPT
#!/bin/sh
cd "$WORK/folder" || exit 99
exec ${AS_USER[*]} \\
  env -u XDG_DATA_HOME HOME="$WORK/home" "$prefix/bin/vantrel" 2>"$WORK/stderr.txt"
SCRIPT
chmod 755 "$WORK/as-player"

GAME=$WORK/as-player
start_game
sleep 2
SHOT_FILE=$WORK/home/.local/share/vantrel/ScreenShot.bmp screenshot installed
textured_world_seen "$WORK/installed.bmp"
grep -qF "$WORK/home/.local/share/vantrel/ScreenShot.bmp" "$WORK/stderr.txt" ||
  fail "the game did not say where the screenshot went: $(cat "$WORK/stderr.txt")"
[ -z "$(ls -A "$WORK/folder")" ] || fail "the game wrote into the read-only folder"
quit_game
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the installed game with code $EXIT_CODE"

cmake --build "$BUILD_DIR" --target uninstall >"$WORK/uninstall.txt" || {
  cat "$WORK/uninstall.txt" >&2
  fail "the uninstall target failed"
}
left=$(cd "$prefix" && find . -mindepth 1 | sort | paste -sd' ')
[ "$left" = "./share ./share/applications ./share/applications/other.desktop" ] ||
  fail "after the uninstall the prefix holds: $left"
echo "installed game: data found from an empty folder, screenshot in the user's data folder, exit 0; uninstalled whole"
