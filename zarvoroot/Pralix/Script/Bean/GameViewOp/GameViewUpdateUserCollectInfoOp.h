/*
 * Points to the map of counts instead of copying it, so changes made to that map after queuing are
 * seen when the record is read.
 */
#pragma once
// Candy type to number collected so far.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserCollectInfoOp : GameViewOp {
    BeanCountMapPtr collectInfo;

    explicit GameViewUpdateUserCollectInfoOp(BeanCountMapPtr collectInfo = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_COLLECT_INFO),
          collectInfo(std::move(collectInfo)) {}
};

}  // namespace zarvoroot
