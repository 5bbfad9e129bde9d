#!/usr/bin/env bash
# The three layers and what each folder may include. The platform's folders lean only
# on those listed for them (no cycle: each leans on folders above it in this list), and
# on no program or renderer; a program on the platform and itself, never on another
# program; a renderer on the platform and itself, never on a program: it starts one only
# through the entry point CMake makes for it. A program's tests, benchmarks and fuzzers
# (its tests/, bench/ and fuzz/) stand above it all, as tests/ does, and are not checked.
set -euo pipefail
cd "$(dirname "$0")/../.."
declare -A allowed=(
  [numbers]="numbers"
  [nbr6118]="nbr6118"
  [encoding]="encoding"
  [files]="files encoding"
  [drawing]="drawing numbers"
  [report]="report numbers encoding files drawing"
  [column]="column numbers nbr6118 report window"
  [window]="window numbers nbr6118 drawing files"
  [command_line]="command_line window"
  [column_picture]="column_picture numbers nbr6118 encoding column drawing"
)
status=0
for path in platform/* programs/* renderers/*; do
  [ -d "$path" ] || continue
  layer=${path%%/*}
  folder=${path#*/}
  if [ "$layer" = platform ] && [ -z "${allowed[$folder]+set}" ]; then
    echo "$path: a platform folder with no place in tests/platform/layering_test.sh"
    status=1
    continue
  fi
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<< "${line#*:}")
    included_layer=${included%%/*}
    included_folder=$(cut -d/ -f2 <<< "$included")
    case $layer:$included_layer in
      platform:platform) [[ " ${allowed[$folder]} " == *" $included_folder "* ]] ;;
      programs:platform | renderers:platform) true ;;
      programs:programs | renderers:renderers) [ "$included_folder" = "$folder" ] ;;
      *) false ;;
    esac || { echo "$file includes $included, which $path may not lean on"; status=1; }
  done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.in' --exclude-dir=tests --exclude-dir=bench \
             --exclude-dir=fuzz -E '#include "(platform|programs|renderers)/' "$path" || true)
done
exit $status
