#!/usr/bin/env bash
# Builds the runner and plays a game on its real screen from its start to its end, the runner playing the host and
# the player. Standard output holds only the runner's JSON lines (host-bound calls, the game's end last),
# so `./scripts/run.sh | jq` works; the set-up and the build report on standard error.
# Without --level it plays the simulated host's canned online duel (the windows profile); with
# --level FILE it plays that level as the host would start it (the android profile). Options given
# here come after the defaults and replace them (see apps/zarvoro-sim or --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zarvoro-sim >&2
profile=windows
for arg in "$@"; do
  [ "$arg" = "--level" ] && profile=android
done
exec ./build/default/apps/zarvoro-sim --profile "$profile" --autoplay --frames 9000 "$@"
