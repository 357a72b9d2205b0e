#pragma once
// The duel's player avatars in the top corners; their layout is reported to the match controller as soon
// as they are placed, and a tap on one reports its player.
#include <memory>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Avatar/Avatar.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class AvatarInter : public ScreenFacade {
  public:
    const char* name() const override { return "AvatarInter"; }
    void clear() override { hidePlayers(); }

    // Odd places on the left, even ones on the right; didFinishInitAvatar follows at once.
    void showPlayers(const BeanUserInfoListPtr& playerList);
    void hidePlayers();
    // The avatars as placed, in list order.
    const std::vector<std::unique_ptr<Avatar>>& players() const { return playerList; }

  private:
    std::vector<std::unique_ptr<Avatar>> playerList;
};

}  // namespace zarvoroot
