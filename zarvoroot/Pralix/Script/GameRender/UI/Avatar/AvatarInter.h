#pragma once
// The duel's player avatars in the top corners. Until they are drawn each avatar is its player and
// place; their layout is reported to the match controller as soon as they are placed.
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarDetailInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class AvatarInter : public ScreenFacade {
  public:
    const char* name() const override { return "AvatarInter"; }
    void clear() override { hidePlayers(); }

    // Odd places on the left, even ones on the right; didFinishInitAvatar follows at once.
    void showPlayers(const BeanUserInfoListPtr& playerList);
    void hidePlayers() { playerList_.clear(); }
    // The avatars as placed, in list order.
    const std::vector<BeanAvatarDetailInfo>& players() const { return playerList_; }

  private:
    std::vector<BeanAvatarDetailInfo> playerList_;
};

}  // namespace zarvoroot
