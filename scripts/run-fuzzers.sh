#!/usr/bin/env bash
# Builds every libFuzzer target of the engines and runs each for SECONDS (default 60),
# starting from its committed seeds (core/fuzz/corpus/<target>/) with its dictionary
# (core/fuzz/dict/<target>.dict). Prints a TAP-style summary ("# pass N", "# fail N");
# exits non-zero when a target found a crash. Every finding is kept under
# build-fuzz/findings/ with the one command that replays it, also listed in
# build-fuzz/findings/replay.txt.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
findings=$build/findings

# Stacks name their functions only with a symbolizer as new as the compiler.
symbolizer=$(command -v llvm-symbolizer-19 || true)
[ -n "$symbolizer" ] || { echo "llvm-symbolizer-19 is missing: run scripts/install-deps.sh"; exit 1; }
export ASAN_SYMBOLIZER_PATH=$symbolizer
export ASAN_OPTIONS="symbolize=1:external_symbolizer_path=$symbolizer"
export UBSAN_OPTIONS="symbolize=1:print_stacktrace=1:external_symbolizer_path=$symbolizer"

cmake -S . -B "$build" -DVELLIT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-19 >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)" >/dev/null || exit 1

pass=0
fail=0
mkdir -p "$findings"
for target in "$build"/core/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  # The committed seeds are read along with the corpus the runs grow.
  extra=()
  [ -d "core/fuzz/corpus/$name" ] && extra+=("core/fuzz/corpus/$name")
  [ -f "core/fuzz/dict/$name.dict" ] && extra+=("-dict=core/fuzz/dict/$name.dict")
  started=$(date +%s)
  if "$target" "$corpus" "${extra[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$name-" >"$findings/$name.log" 2>&1; then
    echo "ok - $name"
    pass=$((pass + 1))
  else
    echo "not ok - $name (see $findings/$name.log)"
    tail -n 30 "$findings/$name.log"
    # libFuzzer names what it saved crash-*, leak-*, timeout-*, oom-* or slow-unit-*.
    while IFS= read -r input; do
      replay="ASAN_OPTIONS=$ASAN_OPTIONS UBSAN_OPTIONS=$UBSAN_OPTIONS $target $input"
      echo "replay: $replay"
      echo "$replay" >>"$findings/replay.txt"
    done < <(find "$findings" -maxdepth 1 -name "$name-*" ! -name '*.log' -newermt "@$started")
    fail=$((fail + 1))
  fi
done
echo "# pass $pass"
echo "# fail $fail"
[ "$fail" -eq 0 ]
