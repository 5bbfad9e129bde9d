#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UBSan) in build-fuzz/ and runs each
# for a bounded time: every program's, in the family's order, as build-fuzz/fuzzers.txt
# lists them (a fuzzer and its seed corpus a line).
#
#   bash scripts/fuzz.sh --repeatable [seconds]   what the test command runs
#   bash scripts/fuzz.sh [seconds]                a campaign
#
# The fuzzers run side by side, as many as the machine has cores.
#
# --repeatable starts from the seed corpora in each program's fuzz/ folder alone, with a fixed random
# seed, so every run tries the same inputs in the same order, as far as its time allows:
# a test command that passed once passes again. A campaign takes a new seed each time
# and grows its corpus in build-fuzz/, kept from one campaign to the next, so longer
# campaigns go deeper; what they find is mended and its input added to the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
repeatable=0
if [[ ${1:-} == --repeatable ]]; then
  repeatable=1
  shift
fi
seconds=${1:-60}
root=$(pwd)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSARVO_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)"

# fuzz NAME SEEDS: the fuzzer NAME from the seed corpus folder SEEDS.
fuzz() {
  local name=$1 seeds=$2 corpus=build-fuzz/${1%_fuzzer}-corpus
  local options=()
  if ((repeatable)); then
    corpus=build-fuzz/repeatable-${1%_fuzzer}-corpus
    rm -rf "$corpus"
    options=(-seed=20261213)
  fi
  mkdir -p "$corpus" build-fuzz/artifacts
  # The fuzzer works in a scratch folder of its own, so every path it gets is absolute.
  # One input takes milliseconds, so a 20-second timeout only ever fires on a hang,
  # however busy the machine.
  set +e
  "build-fuzz/tests/fuzz/$name" "${options[@]}" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=1024 -print_final_stats=1 \
    -dict="$root/tests/fuzz/fields.dict" -artifact_prefix="$root/build-fuzz/artifacts/$name-" \
    "$root/$corpus" "$seeds" > "build-fuzz/$name.log" 2>&1
  local status=$?
  set -e
  grep -v -E '^#[0-9]+' "build-fuzz/$name.log" | tail -n 60
  local executions
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$name.log")
  echo "fuzz $name: ${executions:-0} executions, $(find "$corpus" -type f | wc -l) inputs in the corpus, exit ${status}"
  return "$status"
}

# One fuzzer a core at a time, each for its whole time; each one's report printed as it
# ends, and the run fails where any of them found a fault.
pids=()
while read -r name seeds; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do
    sleep 1
  done
  fuzz "$name" "$seeds" &
  pids+=($!)
done < build-fuzz/fuzzers.txt
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit "$status"
