#pragma once
// A laser ray from one position to several; never produced.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewStartRayOp : GameViewOp {
    BoardPosPtr startPos;
    PosListPtr endPosList;

    explicit GameViewStartRayOp(BoardPosPtr startPos = nullptr, PosListPtr endPosList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_START_RAY),
          startPos(std::move(startPos)),
          endPosList(std::move(endPosList)) {}
};

}  // namespace zarvoroot
