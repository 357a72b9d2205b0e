#pragma once
// The players of a duel, in the order of the start message.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowPlayersOp : GameViewOp {
    BeanUserInfoListPtr playerList;

    explicit GameViewShowPlayersOp(BeanUserInfoListPtr playerList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_PLAYERS),
          playerList(std::move(playerList)) {}
};

}  // namespace zarvoroot
