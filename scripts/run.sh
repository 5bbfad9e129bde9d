#!/usr/bin/env bash
# Builds the programs and opens one: `bash scripts/run.sh` opens Sarvo,
# `bash scripts/run.sh sarvo-pilar` Sarvo Pilar, and so on for every command in the
# build's programs.txt. The reports are written to the folder this is started from.
set -euo pipefail
program=${1:-sarvo}
here=$(pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
cd "$here"
commands=$(cut -d' ' -f1 "$top/build/programs.txt")
if ! grep -qx -- "$program" <<< "$commands"; then
  echo "run.sh: no such program: $program (one of: $(echo $commands))" >&2
  exit 2
fi
exec "$top/build/qt/$program"
