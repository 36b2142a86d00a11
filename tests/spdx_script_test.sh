#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# scripts/add-spdx.sh over a small repository of its own: --check names every
# tracked source file without the licence line and only those, the adding run
# puts the line where each kind of file wants it and keeps the rest of the
# file and its mode, and a second run changes nothing.
set -euo pipefail
script=$(realpath "$(dirname "$0")/../scripts/add-spdx.sh")
repo=$(mktemp -d)
outside=$(mktemp -d)
trap 'rm -rf "$repo" "$outside" "$repo.out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cd "$repo"
git init -q .
mkdir -p src tools
printf 'int main() { return 0; }\n' >src/main.cpp
printf '// SPDX-License-Identifier: GPL-2.0-or-later\n#pragma once\n' >src/done.h
printf '#pragma once\n// SPDX-License-Identifier: GPL-2.0-or-later\n' >src/late.h  # not at the top
printf 'int f(void);\n' >src/old.c
printf '#!/usr/bin/env bash\necho hello\n' >tools/run.sh
printf '#!/bin/sh\nexit 0\n' >tools/ci  # a script without an extension
printf 'add_subdirectory(src)\n' >CMakeLists.txt
printf 'set(X 1)\n' >tools/rules.cmake
printf '# Notes\n' >notes.md
printf 'BM' >picture.bmp
chmod 755 tools/run.sh tools/ci
git add .
printf 'int untracked;\n' >src/new.cpp

status=0
"$script" --check "$repo" >"$repo.out" 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "--check gave $status over files without the line, not 1"
expected='CMakeLists.txt
src/late.h
src/main.cpp
src/old.c
tools/ci
tools/rules.cmake
tools/run.sh'
[ "$(sort "$repo.out")" = "$expected" ] || fail "--check listed:
$(cat "$repo.out")
not:
$expected"
rm -f "$repo.out"

"$script" "$repo" >/dev/null || fail "the adding run failed"
"$script" --check "$repo" >/dev/null || fail "--check still fails after the adding run"

# File, and its whole expected content after the run.
cases=(
  src/main.cpp $'// SPDX-License-Identifier: GPL-2.0-or-later\nint main() { return 0; }'
  src/done.h $'// SPDX-License-Identifier: GPL-2.0-or-later\n#pragma once'
  src/late.h $'// SPDX-License-Identifier: GPL-2.0-or-later\n#pragma once\n// SPDX-License-Identifier: GPL-2.0-or-later'
  tools/run.sh $'#!/usr/bin/env bash\n# SPDX-License-Identifier: GPL-2.0-or-later\necho hello'
  tools/ci $'#!/bin/sh\n# SPDX-License-Identifier: GPL-2.0-or-later\nexit 0'
  CMakeLists.txt $'# SPDX-License-Identifier: GPL-2.0-or-later\nadd_subdirectory(src)'
  notes.md '# Notes'
  src/new.cpp 'int untracked;'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  [ "$(cat "${cases[i]}")" = "${cases[i + 1]}" ] || fail "${cases[i]} holds:
$(cat "${cases[i]}")"
done
[ -x tools/run.sh ] && [ -x tools/ci ] || fail "the run took the scripts' execute bit"
[ "$(cat picture.bmp)" = BM ] || fail "the run changed a picture"

before=$(md5sum $(git ls-files))
"$script" "$repo" >/dev/null
[ "$(md5sum $(git ls-files))" = "$before" ] || fail "a second run changed files"

# Outside a git work tree nothing is known to be tracked.
status=0
"$script" --check "$outside" >/dev/null 2>&1 || status=$?
[ "$status" = 77 ] || fail "outside a work tree --check gave $status, not 77"
echo "add-spdx.sh: lists, adds and keeps as it should"
