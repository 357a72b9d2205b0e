#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/BannerInterface.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;

bool BannerInterface::isGuide(int64_t type) {
    return type == gc::BannerType::GUIDE_EN || type == gc::BannerType::GUIDE_ID ||
           type == gc::BannerType::GUIDE_HI;
}

void BannerInterface::update(double) {
    reports_.update();
}

void BannerInterface::clear() {
    reports_.clear();
    banners_.clear();
    guideHiding_ = false;
}

void BannerInterface::showBanner(OptInt type) {
    if (!type) return;
    debug_log("showBanner type = %d", *type);
    const int64_t shown = *type;
    banners_.push_back(shown);
    if (isGuide(shown)) return;
    reports_.add([this, shown] {
        delBanner(shown);
        if (shown == gc::BannerType::READY_GO)
            withReceiver([](GameRenderCallback& cb) { cb.readyGoDidFinish(); });
    });
}

void BannerInterface::hideBanner() {
    auto guide = std::find_if(banners_.begin(), banners_.end(), isGuide);
    if (guide == banners_.end() || guideHiding_) return;
    guideHiding_ = true;
    const int64_t type = *guide;
    reports_.add([this, type] {
        guideHiding_ = false;
        delBanner(type);
    });
}

void BannerInterface::delBanner(OptInt type) {
    if (!type) {
        debug_log("del banner arg nil");
        return;
    }
    auto it = std::find(banners_.begin(), banners_.end(), *type);
    if (it == banners_.end()) return;
    debug_log("del");
    banners_.erase(it);
}

}  // namespace zarvoroot
