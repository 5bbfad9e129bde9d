#!/usr/bin/env bash
# Builds the programs and opens one: `bash scripts/run.sh` opens Sarvo,
# `bash scripts/run.sh sarvo-diagrama` Sarvo Diagrama, `bash scripts/run.sh sarvo-pilar`
# Sarvo Pilar. The reports are written to the
# folder this is started from.
set -euo pipefail
program=${1:-sarvo}
case "$program" in
  sarvo | sarvo-diagrama | sarvo-pilar) ;;
  *) echo "run.sh: no such program: $program (sarvo, sarvo-diagrama or sarvo-pilar)" >&2; exit 2 ;;
esac
here=$(pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
cd "$here"
exec "$top/build/qt/$program"
