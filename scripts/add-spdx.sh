#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Puts the licence line at the top of every tracked source file that lacks it:
#   // SPDX-License-Identifier: GPL-2.0-or-later   C and C++ sources and headers
#   # SPDX-License-Identifier: GPL-2.0-or-later    CMake files and scripts (after the #! line)
# A script is any file whose first line starts with #!. A file has the line
# when it is its first line, or its second after a #! line.
#   scripts/add-spdx.sh [--check] [ROOT]
# ROOT is the git work tree (default: the one this script is in). --check
# changes nothing: it lists the files that lack the line and fails if any
# does. Exits 77 when ROOT is not a git work tree (nothing tells which files
# are tracked).
set -euo pipefail

readonly licence='SPDX-License-Identifier: GPL-2.0-or-later'
check=no
if [ "${1:-}" = --check ]; then
  check=yes
  shift
fi
root=${1:-$(dirname "$0")/..}
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "$root is not a git work tree: the tracked files are unknown" >&2
  exit 77
fi
cd "$(git -C "$root" rev-parse --show-toplevel)"

spare=$(mktemp)
trap 'rm -f "$spare"' EXIT
lacking=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  # Read by the shell itself: there are hundreds of files.
  first='' second=''
  { IFS= read -r first || true; IFS= read -r second || true; } <"$file"
  before=0
  [[ $first == '#!'* ]] && before=1
  case $file in
    *.cpp | *.cc | *.c | *.h | *.hpp) comment='//' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) comment='#' ;;
    *) [ "$before" = 1 ] || continue; comment='#' ;;
  esac
  present=$first
  [ "$before" = 1 ] && present=$second
  [ "$present" = "$comment $licence" ] && continue
  lacking=$((lacking + 1))
  if [ "$check" = yes ]; then
    echo "$file"
    continue
  fi
  { head -n "$before" "$file"; echo "$comment $licence"; tail -n +"$((before + 1))" "$file"; } >"$spare"
  # Written back through the same file, so its mode stays as it was.
  cat "$spare" >"$file"
  echo "added to $file"
done < <(git ls-files -z)

if [ "$check" = yes ] && [ "$lacking" -gt 0 ]; then
  echo "$lacking tracked source files lack the line '$licence': run scripts/add-spdx.sh" >&2
  exit 1
fi
exit 0
