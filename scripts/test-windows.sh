#!/usr/bin/env bash
# Builds the Windows program and its tests (scripts/build-windows.sh) and runs them
# under Wine in a virtual X server: the core suites, the window's tests in a point and
# in a comma locale, the zip and the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# One Wine prefix per locale, made afresh before any test runs, while the program builds
# (Wine's start-up mostly waits). Windows are not handed to a window manager (there is
# none), so closing one does not wait for it.
make_prefixes() {
  for prefix in point:C comma:pt_BR.UTF-8 120:C; do
    export WINEPREFIX=$PWD/build-win/wine-${prefix%%:*}
    rm -rf "$WINEPREFIX"
    LC_ALL=${prefix#*:} xvfb-run -a bash -c '
      scripts/wine-run.sh wineboot -i > /dev/null 2>&1
      scripts/wine-run.sh reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f > /dev/null
      wineserver -w'
  done
  # The laptop's 125 %: 120 DPI for every window of that prefix.
  WINEPREFIX=$PWD/build-win/wine-120 xvfb-run -a bash -c '
    scripts/wine-run.sh reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 120 /f > /dev/null
    wineserver -w'
}
mkdir -p build-win
make_prefixes > build-win/prefixes.log 2>&1 &
prefixes=$!
bash scripts/build-windows.sh
wait "$prefixes" || { cat build-win/prefixes.log; echo "The Wine prefixes could not be made." >&2; exit 1; }

(cd build-win && xvfb-run -a ctest --output-on-failure --parallel "$(nproc)")
