#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every file the build and the game use from the system belongs to a package
# scripts/install-deps.sh names, or to one those depend on, and every file the
# tests use to one that scripts/install-deps.sh --tests names: the script
# leaves recommendations out, so on a fresh machine nothing else is there. Skipped (77) where there is no Debian package database.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v dpkg-query >/dev/null || ! command -v apt-cache >/dev/null; then
  echo "no Debian package database: skipped"
  exit 77
fi

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
# What the play command needs: building the game with its art and sounds,
# playing it, and making its package.
play_used=(
  /usr/bin/cmake /usr/bin/c++ /usr/bin/pkg-config /usr/bin/espeak-ng
  /usr/include/SDL2/SDL.h /usr/include/AL/al.h /usr/include/alsa/asoundlib.h /usr/include/GL/gl.h /usr/include/GL/glu.h
  /usr/include/ini.h /usr/include/freetype2/ft2build.h /usr/include/png.h
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
  # drawing in software, and SDL's Wayland video
  "/usr/lib/$multiarch/dri/swrast_dri.so" "/usr/lib/$multiarch/libEGL.so.1" "/usr/lib/$multiarch/libEGL_mesa.so.0"
  # cpack -G DEB
  /usr/bin/dpkg-shlibdeps /usr/bin/file
)
# What only the tests, the fuzzers and the package checks need.
test_used=(
  /usr/include/X11/Xlib.h "/usr/lib/$multiarch/libgtest.a"
  # the core font X message boxes are drawn with
  /usr/share/fonts/X11/misc/7x13.pcf.gz
  # the tests' X display and tools
  /usr/bin/Xvfb /usr/bin/xvfb-run /usr/bin/xauth /usr/bin/xdotool /usr/bin/xmodmap /usr/bin/xwininfo /usr/bin/xdpyinfo
  /usr/bin/xprop /usr/bin/convert /usr/bin/identify /usr/bin/import /usr/bin/sox /usr/bin/soxi
  # the installed files' validators and the package's checks
  /usr/bin/desktop-file-validate /usr/bin/appstreamcli /usr/bin/mandoc /usr/bin/lintian /usr/bin/hardening-check
  # the Wayland test's compositor and tools
  /usr/bin/sway /usr/bin/swaymsg /usr/bin/wtype /usr/bin/jq /usr/sbin/useradd /usr/bin/setpriv
  # the layer check
  /usr/bin/python3
  # the roots of other Debian releases CI tests in
  /usr/sbin/debootstrap
  # the fuzzers
  /usr/bin/clang /usr/bin/clang++ /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a
)

# Prints the named packages and everything they depend on, recommendations
# left out.
reachable_from() {
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "$@" | grep -v '^ ' | tr -d '<>' | sed 's/:.*//' | sort -u
}

failed=0
# Fails unless every path after the first argument (the script's options) is
# brought in by the packages those options name.
check_brought_in() {
  local options=$1 path real owners owner found reachable named
  shift
  # shellcheck disable=SC2086  # the options are words
  mapfile -t named < <(scripts/install-deps.sh $options --list)
  reachable=$(reachable_from "${named[@]}")
  for path in "$@"; do
    real=$(readlink -f "$path" || true)
    if [ ! -e "$real" ]; then
      echo "missing: $path"
      failed=1
      continue
    fi
    # "package[:arch][, package...]: path"
    owners=$(dpkg-query -S "$real" 2>/dev/null | head -1 | sed 's/: .*//' | tr ',' '\n' | sed 's/:.*//; s/ //g')
    found=no
    for owner in $owners; do
      grep -qx "$owner" <<<"$reachable" && found=yes
    done
    if [ "$found" = no ]; then
      echo "not brought in by scripts/install-deps.sh $options: $path (package: ${owners:-none})"
      failed=1
    fi
  done
}

check_brought_in "" "${play_used[@]}"
check_brought_in --tests "${play_used[@]}" "${test_used[@]}"
# The play command installs nothing that only the tests need.
for package in libgtest-dev xvfb lintian sway clang; do
  if scripts/install-deps.sh --list | grep -qx "$package"; then
    echo "the play command would install $package, which only the tests need"
    failed=1
  fi
done
exit $failed
