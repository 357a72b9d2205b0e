/*
 * Shows a countdown as a background image with one spine widget per decimal digit. setTime stores
 * the count and poses the digits, start sets isAni, and update then advances the digits in use
 * while that flag stays set. changeTime and jump wipe the running animations before they start
 * again with the new count. showCount is the common way to the digits.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Clock/Clock.h"

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace layer = UIGlobal::layer_num;
constexpr double kDigitWidth = 16;
constexpr double kFirstFrame = 0.001;

}  // namespace

Clock::Clock() {
    bgImgNode = std::make_unique<BaseImageNode>();
    bgImgNode->CreateResource(UIGlobal::clock);
    bgImgNode->SetLayer(layer::L_N_CLOCK_BG);
    bgImgNode->SetLocalPosition(engine::Vec3(0.0f));
    rootNode.AttachNode(*bgImgNode);
    rootNode.SetLocalPosition(
        engine::Vec3(0.0f, static_cast<float>(baseConstants().screenhight / 2 - gScale(298)), 0.0f));
}

std::string Clock::digitAnimation(size_t n, const std::string& digit) {
    return (n == 1 ? "countdown_unnor_" : "countdown_nor_") + digit;
}

// Places count from 1 and are centred on x 0: two digits stand at -8 and 8, three at -16, 0 and
// 16. A single digit stands at 0.
double Clock::digitX(size_t n, size_t i) {
    const double place = static_cast<double>(i);
    if (n == 2) return kDigitWidth * (place - 1) - kDigitWidth / 2;
    if (n == 3) return kDigitWidth * (place - 2);
    return 0;
}

void Clock::setTime(OptInt time) {
    if (!time || *time <= 0) return;
    countDown = *time;
    bgImgNode->SetShow(true);
    const std::string digits = std::to_string(countDown);
    addLayers(static_cast<int64_t>(digits.size()));
    showCount();
}

void Clock::showCount() {
    // The digits show only on the clock: a cleared clock (a level game after a duel) keeps the count
    // without showing it, as a level game that came first shows none.
    if (!bgImgNode->isshow) return;
    auto chars = getCharList(Json(countDown));
    if (chars) startAniByList(*chars);
}

void Clock::addLayers(OptInt num) {
    if (!num || *num <= 0) return;
    while (layerList.size() < static_cast<size_t>(*num)) {
        auto digit = makeSpineWidget(UIGlobal::banner, layer::L_N_CLOCK, this);
        digit->SetShow(true);
        digit->SetLocalPosition(engine::Vec3(0.0f));
        rootNode.AttachNode(*digit);
        layerList.push_back(std::move(digit));
    }
}

void Clock::startAniByList(const std::vector<std::string>& charList) {
    if (charList.empty()) return;
    aniNum = aniCount = charList.size();
    for (size_t i = 0; i < charList.size() && i < layerList.size(); ++i) {
        auto& digit = *layerList[i];
        digit.SetLocalPosition(vec3(digitX(aniNum, i + 1), -3, 0));
        digit.startAnimation(digitAnimation(aniNum, charList[i]), false);
        // While isAni is false, update leaves the digits alone, so this tiny step is what poses
        // them on their first frame.
        if (!isAni) digit.updateAnimation(kFirstFrame);
    }
    // Widgets left from a longer number must be hidden: going from 10 to 9, the second one would
    // otherwise stay on screen.
    for (size_t i = charList.size(); i < layerList.size(); ++i) layerList[i]->SetShow(false);
}

void Clock::start() {
    if (countDown < 0) return;
    isAni = true;
    showCount();
}

void Clock::changeTime(OptInt time) {
    countDown = time && *time > 0 ? *time : 0;
    clearAllAni();
    start();
}

void Clock::jump() {
    // From 1 the count goes to 0, which still plays. From 0 it goes to -1, start returns early and
    // isAni is dropped below, so update stops.
    --countDown;
    clearAllAni();
    start();
    if (countDown < 0) isAni = false;
}

void Clock::clearAllAni() {
    for (auto& digit : layerList) digit->ClearAnimation();
}

void Clock::update(double def) {
    if (!isAni) return;
    for (size_t i = 0; i < aniNum && i < layerList.size(); ++i) layerList[i]->updateAnimation(def);
}

void Clock::clear() {
    bgImgNode->SetShow(false);
    for (auto& digit : layerList) digit->SetShow(false);
}

}  // namespace zarvoroot
