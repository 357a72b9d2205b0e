/*
 * Starts one flight from a board cell, with two numbers saying what is flying.
 */
#pragma once
// A collect flight to the goal panel: kind 1 candy, 2 obstacle, 3 grass, 4 box.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowCollectInfoOp : GameViewOp {
    // Read this before type, whose meaning depends on it: 1 with type 3 is a candy of type 3,
    // while 2 with type 3 is an obstacle.
    std::optional<int64_t> collectType;
    std::optional<int64_t> type;
    BoardPosPtr pos;

    explicit GameViewShowCollectInfoOp(std::optional<int64_t> collectType = std::nullopt,
                                       std::optional<int64_t> type = std::nullopt, BoardPosPtr pos = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_COLLECT),
          collectType(collectType),
          type(type),
          pos(std::move(pos)) {}
};

}  // namespace zarvoroot
