#!/usr/bin/env bash
# Builds Sarvo and opens it. The report is written to the folder this is started from.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd "$here"
exec "$(dirname "$0")/../build/qt/sarvo"
