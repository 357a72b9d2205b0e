/*
 * Announces one new special candy by its cell, its candy type and its special type.
 */
#pragma once
// A special candy is born at a cell.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewSpecialCandyShowOp : GameViewOp {
    BoardPosPtr pos;
    std::optional<int64_t> candyType;
    std::optional<int64_t> specialType;

    // The two types are interchangeable to the compiler, so candyType must come first: (pos, 2, 4)
    // means candy type 2 with special type 4, not the reverse.
    explicit GameViewSpecialCandyShowOp(BoardPosPtr pos = nullptr,
                                        std::optional<int64_t> candyType = std::nullopt,
                                        std::optional<int64_t> specialType = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_SPECIAL_CANDY),
          pos(std::move(pos)),
          candyType(candyType),
          specialType(specialType) {}
};

}  // namespace zarvoroot
