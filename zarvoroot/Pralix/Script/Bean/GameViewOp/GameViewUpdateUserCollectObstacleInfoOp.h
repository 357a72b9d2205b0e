/*
 * Uses the same map type as the candy update, but its keys are barrier types. The map does not say
 * which it holds, so check opType first.
 */
#pragma once
// Barrier type to number collected so far.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserCollectObstacleInfoOp : GameViewOp {
    BeanCountMapPtr collectInfo;

    explicit GameViewUpdateUserCollectObstacleInfoOp(BeanCountMapPtr collectInfo = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_COLLECT_OBSTACLE_INFO),
          collectInfo(std::move(collectInfo)) {}
};

}  // namespace zarvoroot
