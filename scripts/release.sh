#!/usr/bin/env bash
# Builds the release files of the commit checked out: the Debian package in LINUX
# (default build-release) and the Windows programs, zip and installer in WINDOWS (default
# build-release-win), each folder with SHA256SUMS beside its files. The same commit
# gives the same bytes in any folder and on any day.
#
#   bash scripts/release.sh [LINUX [WINDOWS]]
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build-release}
windows=${2:-build-release-win}
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_BUILD_TESTS=OFF -DSARVO_BUILD_BENCH=OFF > /dev/null
cmake -S . -B "$windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSARVO_BUILD_TESTS=OFF > /dev/null
# The two builds side by side, each on half the processors.
cmake --build "$linux" --parallel "$(((jobs + 1) / 2))" > "$linux/build.log" 2>&1 &
linux_build=$!
cmake --build "$windows" --target windows_packages --parallel "$(((jobs + 1) / 2))" > "$windows/build.log" 2>&1 ||
  { cat "$windows/build.log"; exit 1; }
wait "$linux_build" || { cat "$linux/build.log"; exit 1; }
(cd "$linux" && cpack -G DEB > cpack.log) || { cat "$linux/cpack.log"; exit 1; }
echo "release files of $(git log -1 --format=%h 2> /dev/null || echo 'this tree'):"
(cd "$linux" && cat SHA256SUMS)
(cd "$windows" && cat SHA256SUMS)
