#!/usr/bin/env bash
# Builds Sarvo and runs every test: the suite, the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the five fuzzers for a minute each
# (the same inputs in the same order every time), and the Windows program's suites
# under Wine, then the release files built a second time and compared byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# phase NAME COMMAND...: runs the command, then says how long it took, so that a slow
# run shows where its time went.
phase() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

linux_suite() {
  bash scripts/build.sh
  (cd build && ctest --output-on-failure --parallel "$jobs")
}

# The sanitizers' build needs no optimiser's last word nor full debug information: -O1
# and line tables keep its reports readable, and it builds in less time.
sanitized_suite() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_SANITIZE=ON -DSARVO_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
  cmake --build build-asan --parallel "$jobs"
  (cd build-asan && ctest --output-on-failure --parallel "$jobs")
}

phase "the suite" linux_suite
phase "the suite under the sanitizers" sanitized_suite
phase "the fuzzers" bash scripts/fuzz.sh --repeatable "${SARVO_FUZZ_SECONDS:-60}"
phase "the Windows program under Wine" bash scripts/test-windows.sh
# The release files built again in other folders: the same bytes.
phase "the release files built twice" bash tests/packaging/reproducible_build_test.sh
echo "== the whole run: $SECONDS s"
