/*
 * Pairs the firing bomb with the list of cells its rays hit. Either pointer may be null, since
 * both default to nullptr, so a handler has to test them before following them.
 */
#pragma once
// A colour bomb fires its rays at the struck positions.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewCandyRayBombOp : GameViewOp {
    BeanBombInfoPtr startBombInfo;
    PosListPtr posList;

    explicit GameViewCandyRayBombOp(BeanBombInfoPtr startBombInfo = nullptr, PosListPtr posList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_RAY_CANDY_BOMB),
          startBombInfo(std::move(startBombInfo)),
          posList(std::move(posList)) {}
};

}  // namespace zarvoroot
