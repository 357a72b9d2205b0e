#pragma once
// The levels the benchmarks play, as the host's start messages: seeded 9x9 level games, a board given
// cell by cell, and the canned online duel of the simulated host.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zarvoroot/common/script/Json.h"

namespace zarvoro_bench {

// A 9x9 level game with five colours, the game's own seeded fill, a step limit and a score target.
zarvoroot::Json seededLevel(int64_t seed, int64_t steps = 20, int64_t score = 1'000'000);

// A level game whose every candy is given: one line per row, cells separated by spaces, a colour
// number with h, v or w for stripes and wrapped candies, "*" a colour bomb. Nothing for a malformed text.
std::optional<zarvoroot::Json> boardLevel(std::string_view board, int64_t seed = 7, int64_t steps = 50);

// The simulated host's online duel.
zarvoroot::Json cannedDuel();

// The host's start message carrying the level.
std::string startMessage(const zarvoroot::Json& level);

// A 9x9 board of five colours with no line of three and no move.
extern const std::string_view kNoMoveBoard;

}  // namespace zarvoro_bench
