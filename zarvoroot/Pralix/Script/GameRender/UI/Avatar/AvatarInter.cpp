/*
 * Builds an avatar for each entry of the player list, places it, and hands the collected ids,
 * sizes and centres to the receiver in one call; taps go to the receiver later.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Avatar/AvatarInter.h"

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarDetailInfo.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

void AvatarInter::showPlayers(const BeanUserInfoListPtr& list) {
    if (!list || list->empty()) return;
    auto tapped = [](const Json& uid, double x, double y) {
        withReceiver([&](GameRenderCallback& cb) { cb.avatarClickEvent(uid, x, y); });
    };
    std::vector<BeanAvatarDetailInfo> placed;
    size_t place = 0;
    for (const auto& player : *list) {
        // A null entry still takes a place, so the players after it keep their side.
        ++place;
        debug_log_tag("avatar", "showPlayers uid = %s", player && player->uid ? *player->uid : std::string());
        auto avatar = std::make_unique<Avatar>(player, place);
        // Placing comes before getCenter, which would still give 0, 0 for an avatar that was not
        // placed.
        avatar->setPosByIndex(place);
        avatar->setClickCallBack(tapped);
        const auto [w, h] = avatar->getSize();
        const auto [x, y] = avatar->getCenter();
        placed.emplace_back(player && player->uid ? Json(*player->uid) : Json(), w, h, x, y);
        playerList.push_back(std::move(avatar));
    }
    withReceiver([&](GameRenderCallback& cb) { cb.didFinishInitAvatar(placed); });
}

void AvatarInter::hidePlayers() {
    for (auto& avatar : playerList) avatar->clear();
    playerList.clear();
}

}  // namespace zarvoroot
