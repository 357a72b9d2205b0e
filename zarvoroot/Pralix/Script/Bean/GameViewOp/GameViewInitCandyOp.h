#pragma once
// Places the candies of the grid (only cells holding a candy).
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewInitCandyOp : GameViewOp {
    BeanGridPtr<BeanCandyInfo> candyInfos;

    explicit GameViewInitCandyOp(BeanGridPtr<BeanCandyInfo> candyInfos = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_INIT_CANDY),
          candyInfos(std::move(candyInfos)) {}
};

}  // namespace zarvoroot
