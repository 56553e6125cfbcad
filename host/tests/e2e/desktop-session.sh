#!/usr/bin/env bash
# Runs inside the private display and session bus: starts a window manager (maximizing,
# minimizing and moving windows need one), then the test files one at a time, since each
# launches the single instance of the program.
set -uo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
node --test --test-concurrency=1 --test-reporter=tap "$@"
