#!/usr/bin/env bash
# Builds and runs every test: the warnings-as-errors build, then clang's AddressSanitizer + UBSan build
# (the fuzz preset, which also holds the fuzz targets), then every fuzz target for a short bounded
# time. Each stage reports one line; a failing stage shows what failed, the full output stays in
# build/test-logs/. The last line is the verdict, per stage.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs=build/test-logs
mkdir -p "$logs"
results=()

verdict() {
  local outcome=PASSED joined
  [ "$1" -ne 0 ] && outcome=FAILED
  joined=$(printf '%s; ' "${results[@]}")
  echo "test.sh: $outcome: ${joined%; }"
  exit "$1"
}

if ! ./scripts/install-deps.sh >"$logs/deps.log" 2>&1; then
  tail -n 20 "$logs/deps.log"
  results+=("dependencies: not installed")
  verdict 1
fi

for preset in default fuzz; do
  label=$preset
  [ "$preset" = fuzz ] && label=sanitizers
  build_log=$logs/$preset-build.log
  test_log=$logs/$preset-ctest.log
  if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"; } >"$build_log" 2>&1; then
    grep -E "error|FAILED" "$build_log" | head -n 40
    results+=("$label: build failed, see $build_log")
    verdict 1
  fi
  ctest --preset "$preset" -j "$jobs" --no-tests=error >"$test_log" 2>&1
  status=$?
  # "100% tests passed, 0 tests failed out of 723"
  read -r failed total < <(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1 \2/p' "$test_log")
  if [ "$status" -ne 0 ] || [ -z "${total:-}" ]; then
    sed -n '/The following tests FAILED/,$p' "$test_log"
    ctest --preset "$preset" --rerun-failed --output-on-failure 2>&1 | tail -n 150
    results+=("$label: ${failed:-?} of ${total:-?} tests failed, see $test_log")
    verdict 1
  fi
  echo "$label: $total tests passed ($(sed -nE 's/^Total Test time \(real\) = *//p' "$test_log"))"
  results+=("$label: $total passed")
  # On a machine with little disk (CI), the passed plain build makes room for the sanitizer build.
  [ -n "${ZARVORO_PRUNE_BUILDS:-}" ] && [ "$preset" = default ] && rm -rf "build/$preset"
done

seconds=15
fuzz_log=$logs/fuzz.log
if ! ./scripts/fuzz.sh "$seconds" >"$fuzz_log" 2>&1; then
  tail -n 60 "$fuzz_log"
  results+=("fuzz: failed, see $fuzz_log")
  verdict 1
fi
targets=$(grep -c "^== .*: replayed seeds" "$fuzz_log")
runs=$(awk '/executions:/ { n += $2 } END { print n + 0 }' "$fuzz_log")
echo "fuzz: $targets targets, $seconds s each, $runs inputs, no finding"
results+=("fuzz: $targets targets without finding")
verdict 0
