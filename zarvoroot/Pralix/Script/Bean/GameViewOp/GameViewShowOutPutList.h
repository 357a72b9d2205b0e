/*
 * Hands over the outlet cells as one position list. A null pointer, the default, means that no
 * list was set, unlike an empty list.
 */
#pragma once
// The level's drop outlets.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowOutPutList : GameViewOp {
    PosListPtr posList;

    explicit GameViewShowOutPutList(PosListPtr posList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_OUT_PUT_LIST),
          posList(std::move(posList)) {}
};

}  // namespace zarvoroot
