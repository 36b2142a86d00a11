#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian 12 packages that building and playing the game need;
# with --tests also those the tests, the benchmark, the fuzzers and the
# package checks need. Safe to run again: it only installs what is missing.
# With --list it only prints the packages' names, one a line.
#   scripts/install-deps.sh [--tests] [--list]
set -euo pipefail

# Packages that others bring in only as recommendations, or as dependencies
# that may change, are named too: the install leaves recommendations out.
play_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libopenal-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  # ALSA's error handler keeps its complaints off the terminal where OpenAL
  # Soft finds no sound card (SDL's package brings it in too, for now).
  libasound2-dev
  libinih-dev libinih1
  # Videos are encoded in the game by FFmpeg's libraries (VP9, Opus, FFV1,
  # FLAC, H.264, AAC).
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  # The build draws the art, rasterises the font and speaks the story.
  libfreetype-dev libpng-dev fonts-dejavu-core espeak-ng
  # SDL on Wayland draws through EGL, which it loads only when run there.
  libegl1
  # cpack -G DEB looks at the program with file and dpkg-shlibdeps.
  dpkg-dev file
)

test_packages=(
  libgtest-dev
  # The video tests read videos back with ffmpeg and ffprobe, and measure
  # the export's peak memory with GNU time.
  ffmpeg time
  # The tests' own X client (the close request) is built against Xlib.
  libx11-dev
  # xvfb-run needs xauth; SDL draws its X message boxes with core X fonts.
  xvfb xauth xfonts-base
  # The end-to-end tests press keys (xdotool, F-keys by the code xmodmap of
  # x11-xserver-utils finds), find windows and displays (x11-utils), look at
  # screenshots (imagemagick) and listen (sox).
  xdotool x11-xserver-utils x11-utils imagemagick sox
  # Installing and packaging: the validators of the installed files,
  # lintian for the Debian package and hardening-check (devscripts) for the
  # program in it.
  desktop-file-utils appstream mandoc lintian devscripts
  # The Wayland test: a headless compositor, its keyboard and its window tree;
  # when the tests run as root, useradd (passwd) makes the user that runs the
  # compositor and setpriv (util-linux) runs it as that user.
  sway wtype jq passwd util-linux
  # The layer check is a Python script.
  python3
  # clang builds the fuzzers; its sanitizer and libFuzzer runtimes are only
  # recommended by it, so they are named here.
  clang libclang-rt-dev
  # The licence-line check lists the files git keeps.
  git
  # CI builds and tests on other Debian releases in roots debootstrap makes.
  debootstrap
)

packages=("${play_packages[@]}")
list=no
for argument in "$@"; do
  case $argument in
    --tests) packages+=("${test_packages[@]}") ;;
    --list) list=yes ;;
    *) echo "usage: $0 [--tests] [--list]" >&2; exit 2 ;;
  esac
done

if [ $list = yes ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update -qq
# Through env, since sudo resets the environment it is handed.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
