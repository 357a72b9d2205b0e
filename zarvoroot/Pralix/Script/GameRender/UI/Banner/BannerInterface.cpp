/*
 * Keeps the list of banners on screen, advances them, and removes each finished one through the
 * callback given to startShow or startHide. Banners are looked up by type, not by identity, and
 * the first match, the oldest, is the one used.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/BannerInterface.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/BoardInterface.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

void BannerInterface::update(double def) {
    // Entries removed during the walk are skipped; those added wait for the next frame.
    const auto walk = bannerList_;
    // A banner's update can run a callback that erases it from bannerList_ or adds another; either
    // could invalidate iterators into the live list, so the walk goes over the copy.
    for (const auto& banner : walk)
        if (std::find(bannerList_.begin(), bannerList_.end(), banner) != bannerList_.end())
            banner->update(def);
}

void BannerInterface::clear() {
    for (const auto& banner : bannerList_) banner->hide();
    bannerList_.clear();
}

void BannerInterface::showBanner(OptInt type) {
    if (!type) return;
    debug_log("showBanner type = %d", *type);
    auto banner = std::make_shared<Banner>(*type, board_.getBoardCenterPos());
    bannerList_.push_back(banner);
    banner->startShow([this](int64_t shown) {
        if (Banner::isGuide(shown)) {
            hideBanner();
        } else {
            delBanner(shown);
        }
        // The report comes after delBanner, so the finished ready-go no longer keeps busy true
        // when the receiver runs.
        if (shown == GameConstants::BannerType::READY_GO)
            withReceiver([](GameRenderCallback& cb) { cb.readyGoDidFinish(); });
    });
}

void BannerInterface::hideBanner() {
    if (Banner* guide = getGuideBanner()) guide->startHide([this](int64_t type) { delBanner(type); });
}

void BannerInterface::delBanner(OptInt type) {
    if (!type) {
        debug_log("del banner arg nil");
        return;
    }
    // With banners of types 3, 5, 5 in the list, deleting 5 removes the second entry and leaves 3,
    // 5; a type that is not present changes nothing.
    auto it = std::find_if(bannerList_.begin(), bannerList_.end(),
                           [&](const auto& b) { return b->type() == *type; });
    if (it == bannerList_.end()) return;
    debug_log("del");
    (*it)->hide();
    bannerList_.erase(it);
}

Banner* BannerInterface::getBannerByType(OptInt type) const {
    if (!type) return nullptr;
    for (const auto& b : bannerList_)
        if (b->type() == *type) return b.get();
    return nullptr;
}

Banner* BannerInterface::getGuideBanner() const {
    for (const auto& b : bannerList_)
        if (Banner::isGuide(b->type())) return b.get();
    return nullptr;
}

std::vector<int64_t> BannerInterface::banners() const {
    std::vector<int64_t> types;
    for (const auto& b : bannerList_) types.push_back(b->type());
    return types;
}

}  // namespace zarvoroot
