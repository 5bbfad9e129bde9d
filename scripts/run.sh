#!/usr/bin/env bash
# Builds the programs and opens one: `bash scripts/run.sh` opens Sarvo,
# `bash scripts/run.sh sarvo-diagrama` Sarvo Diagrama. The reports are written to the
# folder this is started from.
set -euo pipefail
program=${1:-sarvo}
case "$program" in
  sarvo | sarvo-diagrama) ;;
  *) echo "run.sh: no such program: $program (sarvo or sarvo-diagrama)" >&2; exit 2 ;;
esac
here=$(pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
cd "$here"
exec "$top/build/qt/$program"
