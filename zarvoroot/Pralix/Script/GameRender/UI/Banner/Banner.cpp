/*
 * Drives one banner's bone animation and reports its end through a callback that is used once. The
 * type picks the animation names; startShow and startHide store the callback, and update advances
 * the layer until an ended or failed animation leads to animationFinish. For a guide the path runs
 * show, callback, startHide, hide animation, second callback.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/Banner.h"

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot {

namespace bt = GameConstants::BannerType;

Banner::Banner(int64_t type, const engine::Vec3& boardCentre) : type_(type) {
    initLayer(boardCentre);
}

Banner::~Banner() {
    layer_.setAnimationCallBack(nullptr);
    // Every banner is made anew: its engine node goes with it.
    engine::World* world = engine::World::currentOrNull();
    // The world may be gone, or may not own the node, when a banner dies, so both are tested
    // before the destroy.
    if (world && world->owns(layer_.node)) world->destroyEntity(layer_.node);
}

bool Banner::isGuide(int64_t type) {
    return type == bt::GUIDE_EN || type == bt::GUIDE_ID || type == bt::GUIDE_HI;
}

std::string Banner::showAnimation(int64_t type) {
    switch (type) {
        case bt::AMAZING:
            return "txt_amazing";
        case bt::EXCELLENT:
            return "txt_excellent";
        case bt::GOOD:
            return "txt_good";
        case bt::UNBELIEVABLE:
            return "txt_unbelievable";
        case bt::CANDY_REFRESH:
            return "txt_refresh";
        case bt::READY_GO:
            return "pk_readygo";
        case bt::GUIDE_EN:
            return "pk_tipwin_show_en";
        case bt::GUIDE_ID:
            return "pk_tipwin_show_id";
        case bt::GUIDE_HI:
            return "pk_tipwin_show_hi";
        default:
            return "";
    }
}

std::string Banner::hideAnimation(int64_t type) {
    switch (type) {
        case bt::GUIDE_EN:
            return "pk_tipwin_hide_en";
        case bt::GUIDE_ID:
            return "pk_tipwin_hide_id";
        case bt::GUIDE_HI:
            return "pk_tipwin_hide_hi";
        default:
            return "";
    }
}

void Banner::initLayer(const engine::Vec3& boardCentre) {
    const auto& set = UIGlobal::banner;
    layer_.CreateResource(set.atlas, set.skel, set.material);
    layer_.SetShow(true);
    layer_.SetLayer(UIGlobal::layer_num::L_N_BANNER);
    layer_.SetLocalPosition(boardCentre);
    layer_.setAnimationCallBack(this);
}

void Banner::startShow(Callback callback) {
    layer_.startAnimation(showAnimation(type_), false, 0);
    callback_ = std::move(callback);
}

void Banner::startHide(Callback callback) {
    // A second request during the hide would restart the animation, so it is dropped along with
    // its callback.
    if (isAniHide_) return;
    if (isGuide(type_)) {
        layer_.startAnimation(hideAnimation(type_), false, 0);
        isAniHide_ = true;
    }
    // This replaces a callback still held from startShow, so a guide hidden in mid-show does not
    // report the end of its show. A plain banner starts nothing here and calls the new callback
    // when its current animation ends.
    callback_ = std::move(callback);
}

void Banner::animationFinish(const std::string&) {
    isAniHide_ = false;
    if (!callback_) return;
    Callback held = std::move(callback_);
    // The member is emptied before the call, since the callback of a guide's show leads to
    // startHide, which stores a new one; emptying it afterwards would lose that and the guide
    // would stay in the list.
    callback_ = nullptr;
    held(type_);
    // A hide started by the call keeps the callback it stored; otherwise none is held any more.
}

void Banner::update(double def) {
    if (!layer_.isshow) return;
    const engine::AnimationStatus status = layer_.updateAnimation(def);
    // Art without this animation ends it at once, so the banner never stays for good.
    if (status == engine::AnimationStatus::Error || status == engine::AnimationStatus::Stopped)
        animationFinish(layer_.nowAnimationName.value_or(""));
}

void Banner::hide() {
    layer_.hide();
    layer_.setAnimationCallBack(nullptr);
}

}  // namespace zarvoroot
