#pragma once
// A step left over turns the candy at a cell into a striped candy.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewStepRewardOp : GameViewOp {
    BoardPosPtr pos;

    explicit GameViewStepRewardOp(BoardPosPtr pos = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_STEP_REWARD), pos(std::move(pos)) {}
};

}  // namespace zarvoroot
