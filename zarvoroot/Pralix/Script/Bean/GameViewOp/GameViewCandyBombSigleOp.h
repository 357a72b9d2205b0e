#pragma once
// One explosion wave: despite the field name, a bomb list from cell key to bomb record.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewCandyBombSigleOp : GameViewOp {
    BombListPtr posList;

    explicit GameViewCandyBombSigleOp(BombListPtr posList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SIGLE_CANDY_BOMB),
          posList(std::move(posList)) {}
};

}  // namespace zarvoroot
