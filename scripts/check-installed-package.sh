#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian package given with apt, as a player would, on a system
# with no display server, and makes a video of the golden demo with the
# installed program: what the export loads at run time must have come with
# the package's dependencies.
#   scripts/check-installed-package.sh vantrel_1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(realpath "${1:?the package}")
# Where Debian puts games, on every user's PATH but root's.
PATH=$PATH:/usr/games

apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
# Nothing the package put in place is writable by more than its owner (a
# folder packed with a user's umask 0002 would be by its group).
writable=$(dpkg -L vantrel | xargs -d '\n' -I{} find {} -maxdepth 0 ! -type l -perm /022 2>/dev/null || true)
if [ -n "$writable" ]; then
  echo "the package made these writable by more than their owner: $writable" >&2
  exit 1
fi
for server in Xorg Xvfb Xwayland sway weston; do
  if command -v "$server" >/dev/null; then
    echo "the package brought in a display server: $server" >&2
    exit 1
  fi
done
video=$(mktemp -d)/golden.webm
vantrel --play tests/data/golden.demo --video "$video" --video-size 320x240 --video-rate 24
[ -s "$video" ] || { echo "the installed program made no video" >&2; exit 1; }
echo "the installed package made a video of $(stat -c %s "$video") bytes with no display server"
