#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks every include of a project header ("folder/file.h") in the source
# tree against the layer order written in LAYERS. Prints each include that
# goes against it and exits 1; exits 0 when there is none.
# Usage: check-layers.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

declare -A allowed=()
declare -A excepted=()
while read -r first rest; do
  case "$first" in
    '' | '#'*) ;;
    exception) excepted["$rest"]=1 ;;
    *:) allowed["${first%:}"]=" ${rest} " ;;
    *) echo "LAYERS: cannot read the line '$first $rest'" >&2; exit 2 ;;
  esac
done < LAYERS

# Top folders that hold project headers: an include naming one of them is a
# project include; any other ("GL/gl.h", "SDL.h") is left alone.
declare -A project=()
for dir in */; do
  dir=${dir%/}
  [[ $dir == build* ]] && continue  # build trees
  [[ -n $(find "$dir" \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print -quit) ]] && project["$dir"]=1
done

failures=0
declare -A seen=()
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
for dir in "${!project[@]}"; do
  if [[ -z ${allowed[$dir]+set} ]]; then
    echo "$dir/: no line in LAYERS; give the folder its place in the order"
    failures=$((failures + 1))
    continue
  fi
  rules=${allowed[$dir]}
  [[ $rules == *' * '* ]] && continue
  read -r -a listed <<<"$rules"
  may="${listed[*]:-nothing but its own}"
  while IFS=: read -r file line text; do
    [[ $text =~ $include_pattern ]] || continue
    header=${BASH_REMATCH[1]}
    target=${header%%/*}
    [[ $header == */* && -n ${project[$target]+set} && $target != "$dir" ]] || continue
    [[ $rules == *" $target "* ]] && continue
    if [[ -n ${excepted["$file $header"]+set} ]]; then
      seen["$file $header"]=1
      echo "known exception: $file:$line includes $header ($dir/ may not include $target/)"
      continue
    fi
    echo "$file:$line: includes $header, but $dir/ may include $may"
    failures=$((failures + 1))
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" --include='*.h' --include='*.cpp' --include='*.c' || true)
done

for exception in "${!excepted[@]}"; do
  [[ -n ${seen[$exception]+set} ]] || echo "stale exception in LAYERS (the include is gone; remove the line): $exception"
done

if ((failures > 0)); then
  echo "$failures include(s) against the layer order in LAYERS"
  exit 1
fi
echo "every include follows the layer order in LAYERS"
