#!/usr/bin/env bash
# Runs every test suite of the four parts and ends with one line "N passed, N failed".
# Exits non-zero when any test failed or a suite could not report.
set -uo pipefail
cd "$(dirname "$0")/.."

results=ui/test-results
mkdir -p "$results"
passed=0
failed=0

# run_suite NAME KIND REPORT COMMAND...: runs the suite, then adds its counts. A suite that
# exits non-zero without reporting a failed test (it could not start, or crashed) counts
# as one failure.
run_suite() {
  local name=$1 kind=$2 report=$3
  shift 3
  echo "=== $name"
  rm -f "$report"
  local status
  if [ "$kind" = ctest ] || [ "$kind" = tap ]; then
    "$@" 2>&1 | tee "$report"
    status=${PIPESTATUS[0]}
  else
    "$@"
    status=$?
  fi
  local counts
  if [ -s "$report" ]; then counts=$(node scripts/count-results.mjs "$kind" "$report"); else counts="0 1"; fi
  read -r p f <<<"$counts"
  if [ "$status" -ne 0 ] && [ "$f" -eq 0 ]; then f=1; fi
  echo "--- $name: $p passed, $f failed"
  passed=$((passed + p))
  failed=$((failed + f))
}

# The preview server of the browser tests listens on a free loopback port.
VELLIT_PREVIEW_PORT=$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close()})")
export VELLIT_PREVIEW_PORT

run_suite "core, cli and host (CTest)" ctest "$results/ctest.log" \
  ctest --test-dir build --output-on-failure -j "$(nproc)"
run_suite "interface units (Vitest)" vitest "$results/unit.json" \
  npx vitest run --config ui/vitest.config.ts --reporter=default --reporter=json --outputFile="$results/unit.json"
run_suite "interface in Chromium (Playwright)" playwright "$results/browser.json" \
  npx playwright test -c ui/playwright.config.ts
run_suite "desktop window (WebDriver)" tap "$results/host-e2e.tap" \
  host/tests/e2e/run.sh

run_suite "desktop package (apt, gio open)" tap "$results/package.tap" \
  packaging/tests/package_test.sh build

run_suite "engine parsers (libFuzzer, briefly)" tap "$results/fuzz.tap" \
  scripts/run-fuzzers.sh 10

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
