#!/usr/bin/env bash
# Builds Sarvo and runs every test: the suite, the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the five fuzzers for a minute each
# (the same inputs in the same order every time), and the Windows program's suites
# under Wine, then the release files built a second time and compared byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_SANITIZE=ON -DSARVO_BUILD_BENCH=OFF
cmake --build build-asan --parallel "$jobs"
(cd build-asan && ctest --output-on-failure --parallel "$jobs")

bash scripts/fuzz.sh --repeatable "${SARVO_FUZZ_SECONDS:-60}"

bash scripts/test-windows.sh

# The release files built again in other folders: the same bytes.
bash tests/packaging/reproducible_build_test.sh
