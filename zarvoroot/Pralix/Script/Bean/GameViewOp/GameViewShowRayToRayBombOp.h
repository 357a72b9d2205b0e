#pragma once
// The board-clearing wave of two swapped colour bombs.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowRayToRayBombOp : GameViewOp {
    BoardPosPtr pos;

    explicit GameViewShowRayToRayBombOp(BoardPosPtr pos = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_RAY_TO_RAY_BOMB), pos(std::move(pos)) {}
};

}  // namespace zarvoroot
