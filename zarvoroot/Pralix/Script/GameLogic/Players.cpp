/*
 * Copies each user into a shared list that grows with every initPlayers call until clear, and
 * queues it for display.
 */
#include "zarvoroot/Pralix/Script/GameLogic/Players.h"

namespace zarvoroot {

void Players::initPlayers(const std::vector<BeanUserInfo>& list) {
    for (const BeanUserInfo& user : list) playerList->push_back(std::make_shared<BeanUserInfo>(user));
}

void Players::showPlayers(UIController* contrObj) const {
    if (contrObj) contrObj->gameViewShowPlayers(playerList);
}

}  // namespace zarvoroot
