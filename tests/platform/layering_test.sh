#!/usr/bin/env bash
# Each folder includes only from itself and the folders it may lean on: the platform's
# folders (the renderers too) from none of the programs, and no program from another.
# The renderers start a program only through the entry point CMake makes for it.
set -euo pipefail
cd "$(dirname "$0")/../.."
declare -A allowed=(
  [numbers]="numbers"
  [nbr6118]="nbr6118"
  [encoding]="encoding"
  [files]="files encoding"
  [window]="numbers window"
  [qt]="numbers encoding files window qt"
  [win]="numbers encoding files window win"
  [column]="numbers nbr6118 column"
  [column_picture]="numbers nbr6118 column window column_picture"
  [sarvo]="numbers nbr6118 encoding files window sarvo"
  [diagrama]="numbers nbr6118 encoding files window diagrama"
  [pilar]="numbers nbr6118 column column_picture encoding files window pilar"
  [lance]="numbers nbr6118 column column_picture encoding files window lance"
)
status=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<< "${line#*:}")
    if [[ " ${allowed[$folder]} " != *" $included "* ]]; then
      echo "$file includes from $included/, which $folder/ may not lean on"
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' '#include "[^"]*/' "$folder" || true)
done
exit $status
