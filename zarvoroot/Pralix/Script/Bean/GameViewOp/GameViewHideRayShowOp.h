#pragma once
// The glow of a colour bomb ends.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewHideRayShowOp : GameViewOp {
    BoardPosPtr pos;

    explicit GameViewHideRayShowOp(BoardPosPtr pos = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_HIDE_RAY_SHOW), pos(std::move(pos)) {}
};

}  // namespace zarvoroot
