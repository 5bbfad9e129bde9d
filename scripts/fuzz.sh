#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UBSan) in build-fuzz/ and runs each
# for a bounded time: `bash scripts/fuzz.sh [seconds]`. Sarvo's whole calculation first,
# then Sarvo Diagrama's. Each corpus grows in build-fuzz/, seeded from tests/fuzz/, and
# is kept from one run to the next, so longer campaigns go deeper.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)"

# fuzz NAME CORPUS SEEDS [OPTIONS...]
fuzz() {
  local name=$1 corpus=$2 seeds=$3
  shift 3
  mkdir -p "build-fuzz/$corpus" build-fuzz/artifacts
  # The fuzzer works in a scratch folder of its own, so every path it gets is absolute.
  # One input takes milliseconds, so a 20-second timeout only ever fires on a hang,
  # however busy the machine.
  set +e
  "build-fuzz/tests/fuzz/$name" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=1024 -print_final_stats=1 \
    -dict="$root/tests/fuzz/fields.dict" -artifact_prefix="$root/build-fuzz/artifacts/$name-" "$@" \
    "$root/build-fuzz/$corpus" "$root/tests/fuzz/$seeds" > "build-fuzz/$name.log" 2>&1
  local status=$?
  set -e
  grep -v -E '^#[0-9]+' "build-fuzz/$name.log" | tail -n 60
  local executions
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$name.log")
  echo "fuzz $name: ${executions:-0} executions, $(find "build-fuzz/$corpus" -type f | wc -l) inputs in the corpus, exit ${status}"
  return "$status"
}

fuzz run_calculation_fuzzer corpus corpus
fuzz diagram_fuzzer diagram-corpus diagram_corpus
