/*
 * Gives the screen what it needs to build the board in one record: the dimensions, the grid of
 * cells and the versus type.
 */
#pragma once
// Lays out the board: its size, every cell and the versus type.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanSubBoard.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewInitBoardOp : GameViewOp {
    std::optional<int64_t> row;
    std::optional<int64_t> column;
    BeanGridPtr<BeanSubBoard> boardInfos;
    std::optional<int64_t> vstype;

    // Row comes before column, and both have the same type, so swapped arguments still compile and
    // would turn a 9 by 7 board into a 7 by 9 one.
    explicit GameViewInitBoardOp(std::optional<int64_t> row = std::nullopt,
                                 std::optional<int64_t> column = std::nullopt,
                                 BeanGridPtr<BeanSubBoard> boardInfos = nullptr,
                                 std::optional<int64_t> vstype = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_INIT_BOARD),
          row(row),
          column(column),
          boardInfos(std::move(boardInfos)),
          vstype(vstype) {}
};

}  // namespace zarvoroot
