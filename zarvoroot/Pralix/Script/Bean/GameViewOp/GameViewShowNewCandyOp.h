/*
 * Describes the colour change of one cell, giving the type before and after.
 */
#pragma once
// A reshuffled candy changes colour.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowNewCandyOp : GameViewOp {
    std::optional<int64_t> row;
    std::optional<int64_t> column;
    std::optional<int64_t> oldType;
    std::optional<int64_t> newType;

    // The cell is given as plain numbers instead of a BoardPos, and all four share one type, so
    // order matters: (2, 5, 1, 3) turns row 2, column 5 from type 1 into type 3.
    explicit GameViewShowNewCandyOp(std::optional<int64_t> row = std::nullopt,
                                    std::optional<int64_t> column = std::nullopt,
                                    std::optional<int64_t> oldType = std::nullopt,
                                    std::optional<int64_t> newType = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_NEW_CANDY),
          row(row),
          column(column),
          oldType(oldType),
          newType(newType) {}
};

}  // namespace zarvoroot
