#!/usr/bin/env bash
# Builds the runner and plays the canned online duel headless; host-bound calls go to stdout as JSON lines.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zarvoro-sim
exec ./build/default/apps/zarvoro-sim --profile windows --frames 600 "$@"
