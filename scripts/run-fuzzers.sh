#!/usr/bin/env bash
# Builds every libFuzzer target of the engines and runs each for SECONDS (default 60).
# Prints a TAP-style summary ("# pass N", "# fail N"); exits non-zero when a target
# found a crash. Findings are kept under build-fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz

cmake -S . -B "$build" -DVELLIT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-19 >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)" >/dev/null || exit 1

pass=0
fail=0
mkdir -p "$build/findings"
for target in "$build"/core/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  # A committed seed folder (core/fuzz/corpus/<target>/) is read along with the corpus.
  seeds=()
  [ -d "core/fuzz/corpus/$name" ] && seeds=("core/fuzz/corpus/$name")
  # A committed dictionary (core/fuzz/<target>.dict) guides the mutations.
  [ -f "core/fuzz/$name.dict" ] && seeds+=("-dict=core/fuzz/$name.dict")
  if "$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/findings/$name-" >"$build/findings/$name.log" 2>&1; then
    echo "ok - $name"
    pass=$((pass + 1))
  else
    echo "not ok - $name (see $build/findings/$name.log)"
    tail -n 30 "$build/findings/$name.log"
    fail=$((fail + 1))
  fi
done
echo "# pass $pass"
echo "# fail $fail"
[ "$fail" -eq 0 ]
