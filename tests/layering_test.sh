#!/usr/bin/env bash
# The three layers and what each folder may include. The platform's folders lean only
# on those listed for them (no cycle: each leans on folders above it in this list), and
# on no program or renderer; a program on the platform and itself, never on another
# program; a renderer on the platform and itself, never on a program: it starts one only
# through the entry point CMake makes for it. Every folder's tests (its tests/, and a
# program's bench/ and fuzz/) stand above it and may lean on the platform, the
# renderers and the shared tests/, but on no program other than the folder's own: what
# two programs' tests both use belongs below them. The shared tests/ lean on no program.
# One grep and no process per line, so the whole tree is read in a moment.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A allowed=(
  [numbers]="numbers"
  [nbr6118]="nbr6118"
  [section_sweep]="section_sweep nbr6118"
  [encoding]="encoding"
  [files]="files encoding"
  [drawing]="drawing numbers encoding"
  [report]="report numbers encoding files drawing"
  [window]="window numbers nbr6118 drawing files"
  [column]="column numbers nbr6118"
  [column_boxes]="column_boxes column numbers nbr6118 report window"
  [command_line]="command_line window"
  [column_picture]="column_picture numbers nbr6118 encoding column drawing"
)
status=0
for path in platform/*/; do
  folder=$(basename "$path")
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "$path: a platform folder with no place in tests/layering_test.sh"
    status=1
  fi
done

# Each include as "file:included", the tests' apart from the code's.
includes() {
  grep -rHo --include='*.h' --include='*.cpp' --include='*.in' -E '#include "(platform|programs|renderers|tests)/[^"]+"' "$@" |
    sed -E 's/:#include "/:/; s/"$//' || true
}
is_test() { [[ "/$1" == */tests/* || "$1" == programs/*/bench/* || "$1" == programs/*/fuzz/* ]]; }

while IFS=: read -r file included; do
  IFS=/ read -r layer folder _ <<< "$file"
  IFS=/ read -r included_layer included_folder _ <<< "$included"
  if is_test "$file"; then
    # A test leans on anything but another program, and the shared tests/ on none.
    case $included_layer in
      programs) [ "$layer" = programs ] && [ "$included_folder" = "$folder" ] ;;
      *) true ;;
    esac || { echo "$file includes $included: a test leans on no program but its own"; status=1; }
    continue
  fi
  case $layer:$included_layer in
    platform:platform) [[ " ${allowed[$folder]} " == *" $included_folder "* ]] ;;
    programs:platform | renderers:platform) true ;;
    programs:programs | renderers:renderers) [ "$included_folder" = "$folder" ] ;;
    *) false ;;
  esac || { echo "$file includes $included, which $layer/$folder may not lean on"; status=1; }
done < <(includes platform programs renderers tests)
exit $status
