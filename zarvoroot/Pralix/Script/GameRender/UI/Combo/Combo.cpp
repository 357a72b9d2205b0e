/*
 * Plays one player's announcements with a main text widget and two smaller widgets, which hold
 * either counter digits or candies. initWithType picks the kind, start checks the data for that
 * kind and hands over to startCombo, startBoom or startPowerup. Each of these places the widgets
 * and starts animations whose names carry the player's side. update then advances the widgets that
 * are shown.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Combo/Combo.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/BannerSprite.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
constexpr const char* kTag = "ComboInter";
constexpr double kDigitWidth = 20, kCandyWidth = 54, kCandyGap = 10, kCandyRaise = 20;

// A candy description without a colour or a kind counts as missing.
bool described(const GameViewComboTypeInfo& candy) {
    return candy.type > 0 && candy.subtype > 0;
}

void place(BaseSpineNode& widget, double x, double y) {
    widget.SetLocalPosition(engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f));
}

void play(BaseSpineNode& widget, const std::string& name) {
    widget.startAnimation(name, false, 0);
}

}  // namespace

Combo::Combo(int64_t side) : side_(side) {
    initLayers();
    setRootRect();
}

void Combo::initLayers() {
    makeBannerSprite(mainLayer_, rootNode_, UIGlobal::layer_num::L_N_COMBO, true);
    for (auto& w : layerList_) makeBannerSprite(w, rootNode_, UIGlobal::layer_num::L_N_COMBO_CANDY, true);
}

void Combo::setRootRect() {
    const auto& bc = baseConstants();
    // The root stands near the left or right screen edge, and all three widgets are placed
    // relative to it, so the layout methods only deal with offsets.
    const double x =
        side_ == gc::Side::Left ? -bc.screenwidth / 2 + gScale(224) : bc.screenwidth / 2 - gScale(226);
    rootNode_.SetLocalPosition(static_cast<float>(x), static_cast<float>(bc.screenhight / 2 - gScale(256)),
                               0.0f);
}

std::string Combo::getAniSideName(int64_t side) {
    return side == gc::Side::Left ? "left" : "right";
}

// Stripes of both directions share one animation per colour: type 3 on the left gives
// "pk_left_str_3". A ray has no colour in its name, so type is not used for it.
std::string Combo::getAniTypeName(int64_t type, int64_t subtype, const std::string& sideName) {
    namespace sc = gc::SpecCandyType;
    const std::string prefix = "pk_" + sideName + "_";
    switch (subtype) {
        case sc::HORIZONTAL_STRIPE:
        case sc::VERTICAL_STRIPE:
            return prefix + "str_" + std::to_string(type);
        case sc::PACKING:
            return prefix + "pkg_" + std::to_string(type);
        case sc::RAY:
            return prefix + "ray";
        default:
            return "";
    }
}

void Combo::initWithType(std::optional<int64_t> type) {
    // A missing type keeps the one set before.
    if (type) type_ = type;
}

void Combo::start(const GameViewComboDataPtr& data) {
    if (!data) {
        debug_log_tag(kTag, "Combo:start data = nil");
        return;
    }
    // While no type has been set, neither this comparison nor those below hold, and start plays
    // nothing.
    if (type_ == gc::ComboType::Combo) {
        if (!data->number) {
            debug_log_tag(kTag, "Combo:start number = nil");
            return;
        }
        startCombo(*data->number);
    } else if (type_ == gc::ComboType::Boom || type_ == gc::ComboType::Powerup) {
        if (data->typeList.empty()) {
            debug_log_tag(kTag, "Combo typeList = nil");
            return;
        }
        if (type_ == gc::ComboType::Boom)
            startBoom(data->typeList);
        else
            startPowerup(data->typeList);
    }
}

void Combo::startCombo(int64_t number) {
    if (number <= 0) return;
    // The cap keeps the text to two characters, one for each widget in layerList_; 150 is shown as
    // 99.
    const std::string digits = std::to_string(std::min(number, kMaxShown));
    setComboRect(digits.size());
    const std::string sideName = getAniSideName(side_);
    play(mainLayer_, "pk_combo_txt_" + sideName);
    for (size_t i = 0; i < layerList_.size(); ++i) {
        if (i < digits.size()) {
            layerList_[i].SetShow(true);
            play(layerList_[i], "pk_combo_num_" + sideName + "_" + digits[i]);
        } else {
            layerList_[i].SetShow(false);
        }
    }
}

// Text and digits are treated as one row of width total, centred on the root. On the left with two
// digits, in unscaled numbers, total is 143 + 40 = 183, so the digits stand at 51.5 and 71.5. With
// one digit total is 163 and it stands at 61.5.
void Combo::setComboRect(size_t numLen) {
    const double w = gScale(side_ == gc::Side::Left ? 143 : 155);
    const double digit = gScale(kDigitWidth);
    const double total = w + digit * static_cast<double>(numLen);
    for (size_t i = 0; i < layerList_.size(); ++i)
        place(layerList_[i], w + digit * static_cast<double>(i) - total / 2, 0);
    place(mainLayer_, 0, 0);
}

double Combo::sideOffset() const {
    return side_ == gc::Side::Left ? -10 : 10;
}

void Combo::setBoomRect() {
    place(layerList_[0], gScale(sideOffset()), gScale(kCandyRaise));
    place(mainLayer_, gScale(sideOffset()), 0);
}

void Combo::startBoom(const std::vector<GameViewComboTypeInfo>& typeList) {
    const GameViewComboTypeInfo& candy = typeList.front();
    if (!described(candy)) return;
    setBoomRect();
    play(mainLayer_, "pk_boom_" + getAniSideName(side_));
    const std::string name = getAniTypeName(candy.type, candy.subtype, getAniSideName(side_));
    // By now the boom text is already playing; a subtype without a candy animation adds nothing to
    // it.
    if (name.empty()) return;
    play(layerList_[0], name);
    // A boom has one candy, so the second widget, which a counter or power-up may still be using,
    // is hidden.
    if (layerList_[1].isshow) layerList_[1].SetShow(false);
}

void Combo::setPowupRect() {
    // Half the distance between the candy centres is 27 + 5 = 32 design pixels. With the side
    // offset the pair stands at -42 and 22 on the left, and at -22 and 42 on the right.
    const double half = kCandyWidth / 2 + kCandyGap / 2;
    place(layerList_[0], gScale(-half + sideOffset()), gScale(kCandyRaise));
    place(layerList_[1], gScale(half + sideOffset()), gScale(kCandyRaise));
    place(mainLayer_, gScale(sideOffset()), 0);
}

void Combo::startPowerup(const std::vector<GameViewComboTypeInfo>& typeList) {
    // Both candies must be valid before anything starts; entries after the second are ignored.
    if (typeList.size() < 2 || !described(typeList[0]) || !described(typeList[1])) return;
    play(mainLayer_, "pk_powerup_" + getAniSideName(side_));
    setPowupRect();
    const std::string sideName = getAniSideName(side_);
    for (size_t i = 0; i < 2; ++i) {
        const std::string name = getAniTypeName(typeList[i].type, typeList[i].subtype, sideName);
        if (name.empty()) return;
        play(layerList_[i], name);
    }
}

void Combo::update(double def) {
    auto advance = [def](BaseSpineNode& widget) {
        if (!widget.isshow) return;
        // Any status other than Playing hides the widget, and the check above then skips it in
        // later frames.
        if (widget.updateAnimation(def) != engine::AnimationStatus::Playing) widget.SetShow(false);
    };
    advance(mainLayer_);
    for (auto& w : layerList_) advance(w);
}

void Combo::clear() {
    mainLayer_.SetShow(false);
    for (auto& w : layerList_) w.SetShow(false);
}

}  // namespace zarvoroot
