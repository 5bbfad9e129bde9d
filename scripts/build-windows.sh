#!/usr/bin/env bash
# Builds the Windows program in build-win/ with Debian's mingw-w64: sarvo.exe (static,
# no DLL beside it), sarvo-VERSION-win64.zip and the installer sarvo-VERSION-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-win --parallel "$(nproc)"
ls -l build-win/sarvo-*-win64.zip build-win/sarvo-*-setup.exe
