#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libopenal-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libgtest-dev libfreetype-dev libpng-dev fonts-dejavu-core espeak-ng
  xvfb xauth xdotool x11-utils imagemagick sox
  # Installing and packaging: the validators of the installed files, and what
  # cpack and lintian need for the Debian package.
  desktop-file-utils appstream mandoc dpkg-dev file lintian
  # clang builds the fuzzers; its sanitizer and libFuzzer runtimes are only
  # recommended by it, so they are named here.
  clang libclang-rt-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
