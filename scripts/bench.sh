#!/usr/bin/env bash
# Builds the default preset, runs the benchmark programs of bench/ pinned to one core and writes their
# figures, with the performance targets, as a Markdown table to docs/benchmarks.md (also printed).
# Usage: scripts/bench.sh [PROGRAM...]   (programs: the bench/*.cpp names, e.g. bench_frame; default all)
# Environment: BENCH_CPU the core to pin to (default the last one); BENCH_REPETITIONS runs each benchmark
# that many times and reports the median (default 1; the thousand-game memory run always runs once).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for src in bench/*.cpp; do programs+=("$(basename "$src" .cpp)"); done
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-8}" --target bench_report "${programs[@]}"

bin=build/default/bench
results=$bin/results
mkdir -p "$results"
rm -f "$results"/*.json

pin=()
if command -v taskset >/dev/null 2>&1; then
  pin=(taskset -c "${BENCH_CPU:-$(( $(nproc) - 1 ))}")
fi
# The stand-in engine makes a folder per world; a memory-backed temporary folder keeps that cheap.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/zarvoro-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

repetitions=${BENCH_REPETITIONS:-1}
for p in "${programs[@]}"; do
  echo "== $p"
  extra=()
  if [ "$repetitions" -gt 1 ] && [ "$p" != bench_memory ]; then
    extra=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
  fi
  "${pin[@]}" "$bin/$p" --benchmark_out="$results/$p.json" --benchmark_out_format=json "${extra[@]}"
done

mkdir -p docs
"$bin/bench_report" docs/benchmarks.md "$results"/*.json
echo "figures written to docs/benchmarks.md"
