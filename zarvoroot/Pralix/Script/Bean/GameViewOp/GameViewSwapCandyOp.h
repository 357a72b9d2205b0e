#pragma once
// The candies of two cells trade places; also the swap back of a refused swap.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewSwapCandyOp : GameViewOp {
    BoardPosPtr pos1;
    BoardPosPtr pos2;

    explicit GameViewSwapCandyOp(BoardPosPtr pos1 = nullptr, BoardPosPtr pos2 = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SWAP_CANDY),
          pos1(std::move(pos1)),
          pos2(std::move(pos2)) {}
};

}  // namespace zarvoroot
