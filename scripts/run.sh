#!/usr/bin/env bash
# Builds the runner and plays the canned online duel headless from its start to its end, the runner playing
# the host and the player; host-bound calls go to stdout as JSON lines, the game's end last.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zarvoro-sim
exec ./build/default/apps/zarvoro-sim --profile windows --autoplay --frames 9000 "$@"
