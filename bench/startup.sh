#!/usr/bin/env bash
# Start-up of every Linux program of the family (build/programs.txt), from its launch to
# its window on a virtual X server, taken in turns so that a busy machine slows them
# alike: the median of each and its ratio to the first's. Usage: bash bench/startup.sh
# [RUNS] (after bash scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
command -v xwininfo > /dev/null || { echo "xwininfo is missing: apt-get install x11-utils" >&2; exit 1; }

script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'SCRIPT'
set -euo pipefail
runs=$1
# Milliseconds from the launch until a window of that title exists.
measure() {
  local title=$1 program=$2 start end pid
  start=$(date +%s%N)
  "$program" > /dev/null 2>&1 < /dev/null &
  pid=$!
  until xwininfo -name "$title" > /dev/null 2>&1; do
    if ! kill -0 "$pid" 2> /dev/null || [ $(($(date +%s%N) - start)) -gt 20000000000 ]; then
      echo "startup.sh: $program showed no window \"$title\" within 20 s" >&2
      kill "$pid" 2> /dev/null || true
      exit 1
    fi
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The server is up once it answers.
until xwininfo -root > /dev/null 2>&1; do sleep 0.05; done
declare -A times=()
mapfile -t programs < build/programs.txt
for _ in $(seq "$runs"); do
  for line in "${programs[@]}"; do
    read -r command _ _ title <<< "$line"
    times[$command]+="$(measure "$title" "build/qt/$command") "
  done
done
first=""
for line in "${programs[@]}"; do
  read -r command _ _ _ <<< "$line"
  m=$(printf '%s\n' ${times[$command]} | median)
  echo "$command: median ${m} ms of ${times[$command]}"
  if [ -z "$first" ]; then
    first=$command
    first_median=$m
  else
    awk -v a="$m" -v b="$first_median" -v c="$command" -v f="$first" 'BEGIN { printf "ratio %s / %s: %.2f\n", c, f, a / b }'
  fi
done
SCRIPT
xvfb-run -a -s "-screen 0 1280x800x24" bash "$script" "$runs"
