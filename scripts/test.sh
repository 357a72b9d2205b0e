#!/usr/bin/env bash
# Builds and runs every test: the warnings-as-errors build, then the AddressSanitizer + UBSan build,
# then every fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" --no-tests=error
done
./scripts/fuzz.sh 15
