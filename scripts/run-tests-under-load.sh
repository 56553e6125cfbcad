#!/usr/bin/env bash
# Runs every test suite RUNS times (default 3) while stress-ng keeps each processor busy.
# Exits non-zero when any run had a failure; ends with one line per run.
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
mkdir -p ui/test-results

stress-ng --cpu "$(nproc)" --quiet &
stress=$!
trap 'kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null' EXIT

summary=()
status=0
for run in $(seq 1 "$runs"); do
  echo "=== run $run of $runs under load"
  scripts/run-tests.sh | tee "ui/test-results/stress-run-$run.log"
  code=${PIPESTATUS[0]}
  summary+=("run $run: $(tail -n 1 "ui/test-results/stress-run-$run.log")")
  [ "$code" -eq 0 ] || status=1
done
printf '%s\n' "${summary[@]}"
exit "$status"
