/*
 * Ties a number of points to the cell they rise from, under the add-score code. An absent score is
 * not the same as 0: the optional keeps the two apart.
 */
#pragma once
// Points rising from a cell.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowAddScore : GameViewOp {
    BoardPosPtr pos;
    std::optional<int64_t> score;

    explicit GameViewShowAddScore(BoardPosPtr pos = nullptr, std::optional<int64_t> score = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_GAME_ADD_SCORE),
          pos(std::move(pos)),
          score(score) {}
};

}  // namespace zarvoroot
