#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The layer check passes on the source tree, and fails on a copy of it with
# an upward include planted, naming the file, the line and the rule, and on a
# folder that has no place in the order.
set -euo pipefail
source_root=$(cd "$(dirname "$0")/.." && pwd)
check=$source_root/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" "$source_root"

# A copy of the sources alone: the headers and source files of every folder.
copy=$work/tree
mkdir "$copy"
(cd "$source_root" && find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 |
  xargs -0 cp --parents -t "$copy")
cp "$source_root/LAYERS" "$copy/"

# common/ is the lowest layer: it may include nothing above it.
sed -i '1i #include "world/font.h"' "$copy/common/random.cpp"
if "$check" "$copy" >"$work/out"; then
  echo "FAIL: an upward include passed the check"; cat "$work/out"; exit 1
fi
grep -qxF 'common/random.cpp:1: includes world/font.h, but common/ may include nothing but its own' "$work/out" ||
  { echo "FAIL: the planted include is not named"; cat "$work/out"; exit 1; }
grep -qxF '1 include(s) against the layer order in LAYERS' "$work/out" ||
  { echo "FAIL: not exactly the planted include"; cat "$work/out"; exit 1; }

# assets/ sits below world/, whose font the texture set once included.
sed -i '1d' "$copy/common/random.cpp"
sed -i '1i #include "world/font.h"' "$copy/assets/texture_set.cpp"
if "$check" "$copy" >"$work/out"; then
  echo "FAIL: assets including world passed the check"; cat "$work/out"; exit 1
fi
grep -q '^assets/texture_set.cpp:1: includes world/font.h' "$work/out" ||
  { echo "FAIL: the assets include is not named"; cat "$work/out"; exit 1; }

# A new folder must be given its place first.
sed -i '1d' "$copy/assets/texture_set.cpp"
mkdir "$copy/newfolder" && echo '#include "common/random.h"' >"$copy/newfolder/x.cpp"
if "$check" "$copy" >"$work/out"; then
  echo "FAIL: a folder without a rule passed the check"; cat "$work/out"; exit 1
fi
grep -qxF 'newfolder/: no line in LAYERS; give the folder its place in the order' "$work/out" ||
  { echo "FAIL: the folder without a rule is not named"; cat "$work/out"; exit 1; }
echo "PASS"
