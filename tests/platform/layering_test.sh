#!/usr/bin/env bash
# The three layers and what each folder may include. The platform's folders lean only
# on those listed for them (no cycle: each leans on folders above it in this list), and
# on no program or renderer; a program on the platform and itself, never on another
# program; a renderer on the platform and itself, never on a program: it starts one only
# through the entry point CMake makes for it. A program's tests, benchmarks and fuzzers
# (its tests/, bench/ and fuzz/) stand above it and may lean on the platform, the
# renderers and the shared tests/, but on no other program either: what two programs'
# tests both use belongs below them. The shared tests/ lean on no program at all.
set -euo pipefail
cd "$(dirname "$0")/../.."
declare -A allowed=(
  [numbers]="numbers"
  [nbr6118]="nbr6118"
  [section_sweep]="section_sweep nbr6118"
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

# The tests of a program, and the shared ones, by their includes.
while IFS= read -r line; do
  file=${line%%:*}
  included=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<< "${line#*:}")
  case $file in
    programs/*) owner=$(cut -d/ -f2 <<< "$file") ;;
    *) owner="" ;;
  esac
  case $included in
    programs/*) [ -n "$owner" ] && [ "$(cut -d/ -f2 <<< "$included")" = "$owner" ] ;;
    *) true ;;
  esac || { echo "$file includes $included: a test leans on no program but its own"; status=1; }
done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.in' -E '#include "(platform|programs|renderers|tests)/' \
           tests $(find programs -mindepth 2 -maxdepth 2 -type d \( -name tests -o -name bench -o -name fuzz \)) || true)
exit $status
