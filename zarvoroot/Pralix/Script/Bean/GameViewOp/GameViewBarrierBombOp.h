/*
 * Ties a list pointer to the barrier-bomb command id, which the constructor always hands to the
 * base.
 */
#pragma once
// Obstacle layers that break now.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewBarrierBombOp : GameViewOp {
    // Null when the op is built without an argument.
    BeanBarrierListPtr barrInfoList;

    explicit GameViewBarrierBombOp(BeanBarrierListPtr barrInfoList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_BARRIER_BOMB),
          barrInfoList(std::move(barrInfoList)) {}
};

}  // namespace zarvoroot
