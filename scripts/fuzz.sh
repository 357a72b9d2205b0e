#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer + UBSan), replays every seed and regression
# input, then fuzzes each target for SECONDS (default 20). Fails on the first finding; the crashing
# input is kept under build/fuzz/findings/<target>/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: the fuzz_*.cpp names without "fuzz_")
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift $(( $# > 0 ? 1 : 0 ))
./scripts/install-deps.sh

bin=build/fuzz/tests/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

# Only the fuzz programs: the tests and benchmarks are built and run by the other presets.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

# The stand-in engine makes a folder per game; a memory-backed temporary folder keeps that cheap.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/zarvoro-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
# The build stops at every UBSan finding (-fno-sanitize-recover); this makes it so for any other build as
# well, and prints the finding's stack.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# One target: replay its seeds and regressions, then fuzz it; its output goes to its findings folder.
fuzz_target() {
  local t=$1 exe=$bin/fuzz_$1 seeds=tests/fuzz/corpus/$1 regressions=tests/fuzz/regressions/$1
  local work=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1
  mkdir -p "$work" "$findings"
  local replay
  mapfile -t replay < <(find "$seeds" "$regressions" -type f 2>/dev/null | sort)
  if [ ${#replay[@]} -gt 0 ] && ! "$exe" "${replay[@]}" >"$findings/replay.log" 2>&1; then
    tail -n 60 "$findings/replay.log"
    echo "fuzz: $t fails on a seed or regression input, see $findings/replay.log" >&2
    return 1
  fi
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict=tests/fuzz/json.dict -artifact_prefix="$findings/" "$work" "$seeds" >"$findings/fuzz.log" 2>&1; then
    tail -n 60 "$findings/fuzz.log"
    echo "fuzz: $t found a failure; the input is in $findings/ (keep it as $regressions/<name>)" >&2
    return 1
  fi
}

# The targets run side by side, one per core; the report keeps the targets' order.
parallel=${JOBS:-$(nproc)}
pids=()
failed=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  fuzz_target "$t" &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "== $t: replayed seeds and regressions, fuzzed for $seconds s"
    grep -E "^stat::number_of_executed_units" "build/fuzz/findings/$t/fuzz.log" | sed "s/^stat::number_of_executed_units: */   executions: /"
  else
    failed=1
  fi
done
exit "$failed"
