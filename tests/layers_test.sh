#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The layer check passes on the source tree, and fails on a copy of it with a
# fault planted, naming each fault and nothing else: an upward include in
# every spelling the compiler takes, in any C or C++ file, in a folder whose
# name only looks like a build tree; LAYERS edited into a cycle; a header of a
# library its includer does not link; a library linking upward or publishing
# an include folder of its own.
# Usage: layers_test.sh LAYER_TARGETS (the build tree's layer_targets.txt)
set -euo pipefail
targets=$1
source_root=$(cd "$(dirname "$0")/.." && pwd)
check=$source_root/scripts/check-layers.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" --targets "$targets" "$source_root"

# The tree without its build trees.
clean=$work/clean
mkdir "$clean"
(cd "$source_root" && find . -name .git -prune -o -type d -exec test -e '{}/CMakeCache.txt' \; -prune -o \
  -type f -print0 | xargs -0 cp --parents -t "$clean")
copy=$work/tree

# Linked, not copied: sed -i and the plants below write new files.
fresh_copy() {
  rm -rf "$copy"
  cp -al "$clean" "$copy"
}

# refused WHAT LINE...: the check exits 1 on the copy, printing exactly LINEs.
# The build's targets are read from $planted_targets when it is set.
refused() {
  local what=$1
  shift
  local status=0
  "$check" --targets "${planted_targets:-$targets}" "$copy" >"$work/out" || status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: $what: the check exited $status, not 1"; cat "$work/out"; exit 1; }
  local line
  for line in "$@" "$# fault(s) against the layer order in LAYERS"; do
    grep -qxF -- "$line" "$work/out" || { echo "FAIL: $what: no line '$line'"; cat "$work/out"; exit 1; }
  done
  [ "$(wc -l <"$work/out")" -eq $(($# + 1)) ] || { echo "FAIL: $what: more than the planted"; cat "$work/out"; exit 1; }
  echo "refused, $what:"
  sed 's/^/  /' "$work/out"
}

# Every spelling of an upward include from common/, the lowest layer.
lowest='common/ may include nothing but its own'
spellings=(
  '#include "world/font.h"|1: includes "world/font.h"'
  '#include <world/font.h>|1: includes <world/font.h>'
  '#include "../world/font.h"|1: includes "../world/font.h" (world/font.h)'
  '  #  include /* the font */ "world/font.h"|1: includes "world/font.h"'
  '%:include "world/font.h"|1: includes "world/font.h"'
  '#include \\\n  "world/font.h"|1: includes "world/font.h"'
  '#define FONT_HEADER <world/font.h>\n#include FONT_HEADER|2: includes <world/font.h>'
)
for case in "${spellings[@]}"; do
  fresh_copy
  sed -i "1i\\${case%%|*}" "$copy/common/random.cpp"
  refused "${case%%|*}" "common/random.cpp:${case#*|}, but $lowest"
done

# Any C or C++ file type, compiled or not.
fresh_copy
echo '#include "shell/settings.h"' >"$copy/common/held_keys.cc"
echo '#include "world/font.h"' >"$copy/common/font_names.hpp"
echo '#include "app/run_modes.h"' >"$copy/shell/frame_hooks.inl"
refused 'an upward include in .cc, .hpp and .inl files' \
  "common/held_keys.cc:1: includes \"shell/settings.h\", but $lowest" \
  "common/font_names.hpp:1: includes \"world/font.h\", but $lowest" \
  'shell/frame_hooks.inl:1: includes "app/run_modes.h", but shell/ may include assets common display game world'

# A folder named like a build tree is checked: a build tree is known by its
# CMakeCache.txt alone.
fresh_copy
mkdir "$copy/build-extras" "$copy/scratch"
echo '#include "world/font.h"' >"$copy/build-extras/extras.cpp"
echo '#include "world/font.h"' >"$copy/scratch/extras.cpp"
touch "$copy/scratch/CMakeCache.txt"
refused 'a new folder named build-extras' 'build-extras/: no line in LAYERS; give the folder its place in the order'
sed -i 's/^common:$/&\nbuild-extras: common/' "$copy/LAYERS"
refused 'an upward include in build-extras' \
  'build-extras/extras.cpp:1: includes "world/font.h", but build-extras/ may include common'

# LAYERS in order: a folder names only folders on earlier lines.
fresh_copy
sed -i 's/^common:$/common: world shell app/' "$copy/LAYERS"
line=$(grep -n '^common:' "$copy/LAYERS" | cut -d: -f1)
refused 'LAYERS with a cycle' \
  "LAYERS:$line: common: names world, which has no line above it; a folder may name only folders on earlier lines" \
  "LAYERS:$line: common: names shell, which has no line above it; a folder may name only folders on earlier lines" \
  "LAYERS:$line: common: names app, which has no line above it; a folder may name only folders on earlier lines"

# The demo format's library links only common: a display header is out of
# its reach, though demo/ may include display/.
fresh_copy
sed -i '1i #include "display/gamepad_keys.h"' "$copy/demo/demo_reader.cpp"
refused 'a header of an unlinked library' \
  'demo/demo_reader.cpp:1: includes "display/gamepad_keys.h" of vantrel_display, not linked by vantrel_demo_format'

# What cmake would write if common's library linked the world's, and the
# world's library published its own folder as an include folder.
fresh_copy
planted_targets=$work/targets
sed 's/^vantrel_common folder common$/&\nvantrel_common links vantrel_world/; s/^vantrel_world include \.$/&\nvantrel_world include world/' \
  "$targets" >"$planted_targets"
refused 'an upward link and an include folder inside the tree' \
  "vantrel_common links vantrel_world of world/, but $lowest" \
  'vantrel_world compiles with the include folder world/, which gives its headers a second spelling; the top of the tree is the one include folder'
echo "PASS"
