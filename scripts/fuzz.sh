#!/usr/bin/env bash
# Builds the whole-calculation fuzzer with clang (AddressSanitizer, UBSan) in
# build-fuzz/ and runs it for a bounded time: `bash scripts/fuzz.sh [seconds]`.
# The corpus grows in build-fuzz/corpus, seeded from tests/fuzz/corpus, and is kept
# from one run to the next, so longer campaigns go deeper.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)"

mkdir -p build-fuzz/corpus build-fuzz/artifacts
# The fuzzer works in a scratch folder of its own, so every path it gets is absolute.
# One input takes milliseconds (sweeps are capped at a few thousand positions), so a
# 20-second timeout only ever fires on a hang, however busy the machine.
set +e
build-fuzz/tests/fuzz/run_calculation_fuzzer \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=1024 -print_final_stats=1 \
  -dict="$root/tests/fuzz/fields.dict" -artifact_prefix="$root/build-fuzz/artifacts/" \
  "$root/build-fuzz/corpus" "$root/tests/fuzz/corpus" > build-fuzz/fuzz.log 2>&1
status=$?
set -e
grep -v -E '^#[0-9]+' build-fuzz/fuzz.log | tail -n 60
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/fuzz.log)
echo "fuzz: ${executions:-0} executions, $(find build-fuzz/corpus -type f | wc -l) inputs in the corpus, exit ${status}"
exit "$status"
