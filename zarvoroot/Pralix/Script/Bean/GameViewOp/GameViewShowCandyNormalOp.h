/*
 * Names the cells to restore in one list. It holds positions only, so the screen has to look up
 * the candies standing there itself.
 */
#pragma once
// Candies return to their resting look.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowCandyNormalOp : GameViewOp {
    PosListPtr posList;

    explicit GameViewShowCandyNormalOp(PosListPtr posList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_CANDY_NORMAL),
          posList(std::move(posList)) {}
};

}  // namespace zarvoroot
