#pragma once
// The screen clears itself.
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewGameResetOp : GameViewOp {
    GameViewGameResetOp() : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_GAME_RESET) {}
};

}  // namespace zarvoroot
