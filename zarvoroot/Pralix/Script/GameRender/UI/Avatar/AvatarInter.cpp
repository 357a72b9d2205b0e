#include "zarvoroot/Pralix/Script/GameRender/UI/Avatar/AvatarInter.h"

#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr double kSideInset = 70;
constexpr double kTopInset = 240;

}  // namespace

void AvatarInter::showPlayers(const BeanUserInfoListPtr& playerList) {
    if (!playerList || playerList->empty()) return;
    const auto& constants = baseConstants();
    std::vector<BeanAvatarDetailInfo> placed;
    int64_t place = 0;
    for (const auto& player : *playerList) {
        ++place;
        if (!player) continue;
        debug_log_tag("avatar", "showPlayers uid = %s", player->uid.value_or(""));
        const bool left = place % 2 == 1;
        const double x = left ? -constants.screenwidth / 2 + gScale(kSideInset)
                              : constants.screenwidth / 2 - gScale(kSideInset);
        const double y = constants.screenhight / 2 - gScale(kTopInset);
        // No frame picture is drawn yet, so the avatar has no size.
        playerList_.emplace_back(player->uid ? Json(*player->uid) : Json(), 0, 0, x, y);
        placed.push_back(playerList_.back());
    }
    withReceiver([&](GameRenderCallback& cb) { cb.didFinishInitAvatar(placed); });
}

}  // namespace zarvoroot
