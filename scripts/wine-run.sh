#!/usr/bin/env bash
# Runs a Windows program under Wine, in the project's own Wine prefix, quietly and with
# no dialog waiting for an answer (no Mono or Gecko installer). The prefix lives in
# build-win/wine unless WINEPREFIX says otherwise; scripts/test-windows.sh prepares it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build-win/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64
# Debian's 64-bit loader itself: the wine wrapper would ask for the 32-bit one.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine)
exec "$wine" "$@"
