#pragma once
// The turntables; at the start and at every turn.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanTurntableInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowTurntableOp : GameViewOp {
    BeanTurntableListPtr list;

    explicit GameViewShowTurntableOp(BeanTurntableListPtr list = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_TURNTABLE), list(std::move(list)) {}
};

}  // namespace zarvoroot
