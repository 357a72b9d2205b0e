#pragma once
// The players of a duel, in the order of the start message; the screen shows one avatar for each.
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/UIController.h"

namespace zarvoroot {

class Players {
  public:
    // Appends every player of the list, in order.
    void initPlayers(const std::vector<BeanUserInfo>& list);
    // Queues the show-players operation through the controller; nothing without one.
    void showPlayers(UIController* contrObj) const;
    // A new empty list: an operation already queued keeps the list it was given.
    void clear() { playerList = std::make_shared<BeanUserInfoList>(); }

    const BeanUserInfoList& getList() const { return *playerList; }

  private:
    BeanUserInfoListPtr playerList = std::make_shared<BeanUserInfoList>();
};

}  // namespace zarvoroot
