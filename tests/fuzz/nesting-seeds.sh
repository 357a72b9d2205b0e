#!/usr/bin/env bash
# Writes the fuzz seeds that nest JSON arrays deeply: each decoding target gets texts nested just within
# the decoder's limit and far beyond it, so the fuzzers start from both sides of the limit. The 5,000
# levels that once overflowed the stack are kept as a regression. Run again after changing the limit.
# Usage: tests/fuzz/nesting-seeds.sh [LIMIT]   (LIMIT: json::maxDepth, default 256)
set -euo pipefail
cd "$(dirname "$0")"
limit=${1:-256}

# N nested empty arrays: [[[...]]]
nest() { printf '%*s' "$1" '' | tr ' ' '['; printf '%*s' "$1" '' | tr ' ' ']'; }

# The deepest a field of a level may nest: the start message itself holds it three levels down.
within=$((limit - 3))
far=1000

start() { printf '{"operationtype":1,"operationinfo":[{"randseed":7,"boardrow":5,"boardcolumn":5,"x":%s}]}\n' "$(nest "$1")"; }
push() {
  printf '{"last_time":50,"player_info":[{"uid":"10002","transid":%s,"score":600,"extra_info":%s}]}\n' "$2" "$(nest "$1")"
}
push_typelist() {
  printf '{"last_time":40,"player_info":[{"uid":"10002","transid":%s,"score":900,"extra_info":{"combotype":"2","count":"nil","typelist":"%s"}}]}\n' \
    "$2" "$(nest "$1")"
}

{ start "$within"; echo "+30"; start "$((within + 1))"; start "$far"; } >corpus/ondata/nested-arrays
{ push $((limit - 4)) 1; push "$far" 2; push_typelist $((limit - 1)) 3; push_typelist "$far" 4; } \
  >corpus/pkpush/nested-arrays
{ for id in 4 5; do echo "$id 1 $(push "$far" "$id")"; done; echo "2 0 $(nest "$far")"; } \
  >corpus/taskfinish/nested-arrays
printf '[{"randseed":1,"board":%s}]' "$(nest $((limit - 2)))" >corpus/gameinfo/nested-arrays-within
printf '[{"randseed":1,"board":%s}]' "$(nest "$far")" >corpus/gameinfo/nested-arrays-beyond
mkdir -p regressions/ondata
start 5000 >regressions/ondata/stack-overflow-on-a-message-nested-5000-deep
