/*
 * Sends the cells to mark and the kind of mark. Both kinds share one opType, so a handler has to
 * read type as well to tell a hint from a highlight.
 */
#pragma once
// Marks candies: type 0 a move hint, 1 the idle highlight.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowMoveTipOp : GameViewOp {
    std::optional<int64_t> type;
    PosListPtr posList;

    explicit GameViewShowMoveTipOp(std::optional<int64_t> type = std::nullopt, PosListPtr posList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_MOVE_TIP),
          type(type),
          posList(std::move(posList)) {}
};

}  // namespace zarvoroot
