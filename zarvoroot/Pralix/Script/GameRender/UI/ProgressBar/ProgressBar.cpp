/*
 * Draws one bar by advancing a fill animation whose time stands for the percentage. setbarProgress
 * jumps to a value by replaying the animation from its start, while changebarProgress notes the
 * time still to play and lets update spend it frame by frame. When that time is used up, update
 * calls setbarProgress to land exactly on the value, then shows the tip. progress holds the target
 * from the moment a change begins, so positions taken during a fill must allow for the part not
 * yet drawn.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/ProgressBar/ProgressBar.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace layer = UIGlobal::layer_num;
constexpr double kFirstFrame = 0.001;
constexpr int64_t kTipThreshold = 14;
constexpr int64_t kWarnFrom = 95;
// The fill's speed: the bar's length over its full time.
constexpr double kPixelsPerSecond = 280 / 3.33;
constexpr HudTextLook kScoreLook{20, engine::Vec4(255, 255, 255, 255), 120};

}  // namespace

// A percent is 2.8 design pixels long, so a full bar measures 280. The warning is placed here
// once, as no other method moves it.
ProgressBar::ProgressBar(int barSide)
    : side(barSide), unitLength(gScale(2.8)), baroffsetX(gScale(160)), baroffsetY(gScale(316)) {
    barLayer = makeSpineWidget(UIGlobal::banner, layer::L_N_BAR_LAYER, this);
    barTipLayer = makeSpineWidget(UIGlobal::banner, layer::L_N_BAR_TIP_LAYER, this);
    startLayer = makeSpineWidget(UIGlobal::banner, layer::L_N_BAR_STAR_LAYER);
    warnLayer = makeSpineWidget(UIGlobal::banner, layer::L_N_BAR_WARN_LAYER);
    warnLayer->SetLocalPosition(centre());
    for (auto* w : {barLayer.get(), barTipLayer.get(), startLayer.get(), warnLayer.get()}) w->SetShow(false);
}

bool ProgressBar::own() const {
    return side == GameConstants::Side::Left;
}

engine::Vec3 ProgressBar::centre() const {
    const auto& c = baseConstants();
    const double x = c.screenwidth / 2 - baroffsetX;
    return engine::Vec3(static_cast<float>(own() ? -x : x),
                        static_cast<float>(c.screenhight / 2 - baroffsetY), 0.0f);
}

engine::Vec3 ProgressBar::head(double back) const {
    const auto& c = baseConstants();
    // At scale 1 on a screen 640 wide, progress 50 gives 320 - 20 - 140 = 160, which the own bar
    // mirrors to -160. A positive back shifts the point toward the bar's own edge.
    const double x = c.screenwidth / 2 - gScale(20) - unitLength * static_cast<double>(progress) + back;
    return engine::Vec3(static_cast<float>(own() ? -x : x),
                        static_cast<float>(c.screenhight / 2 - baroffsetY), 0.0f);
}

void ProgressBar::setUserScore(int64_t score) {
    userScore = score;
    _score.remake(scoreText(score), kScoreLook, layer::L_N_BAR_SCORE, centre());
}

void ProgressBar::showBarInit() {
    barLayer->SetLocalPosition(centre());
    barLayer->startAnimation(own() ? "blood_left" : "blood_right", false);
    barLayer->SetShow(true);
    // The tiny step poses the animation at its empty start.
    barLayer->updateAnimation(kFirstFrame);
    progress = 0;
}

void ProgressBar::showBarWarn() {
    // Each percent from 95 to 99 has its own animation, such as "blood_sprint_left_97"; at 100 the
    // warning goes away.
    if (progress >= kWarnFrom && progress < 100) {
        warnLayer->startAnimation(
            std::string("blood_sprint_") + (own() ? "left_" : "right_") + std::to_string(progress), true);
        warnLayer->SetShow(true);
    } else if (progress == 100) {
        warnLayer->SetShow(false);
    }
}

void ProgressBar::showProgressTip() {
    const bool full = progress >= kTipThreshold;
    std::string name = full ? "blood_flow" : "blood_just_flow";
    if (!own()) name += "2";
    barTipLayer->SetLocalPosition(head());
    barTipLayer->startAnimation(name, false);
    barTipLayer->SetShow(true);
}

void ProgressBar::showBarStar() {
    // The test for isshow keeps repeated calls from restarting the loop.
    if (!own() || progress <= 0 || startLayer->isshow) return;
    startLayer->SetLocalPosition(head());
    startLayer->startAnimation("blood_flow", true);
    startLayer->SetShow(true);
}

void ProgressBar::setbarProgress(int64_t percent, int64_t score) {
    percent = std::clamp<int64_t>(percent, 0, 100);
    // Must come before progress is assigned, because it sets progress to 0. For 50 percent the
    // next line then advances the animation by 50 * 0.0333333 + 0.001 = 1.667665 s.
    showBarInit();
    barLayer->updateAnimation(static_cast<double>(percent) * kSecondsPerPercent + kFirstFrame);
    progress = percent;
    showBarWarn();
    setUserScore(score);
}

void ProgressBar::changebarProgress(int64_t percent, int64_t score) {
    percent = std::clamp<int64_t>(percent, 0, 100);
    // Going from 20 to 50 percent leaves 30 * 0.0333333 + 0.001 = 1.000999 s to play. A drop gives
    // a negative time, so the next update skips the animation and sets the value directly.
    barAniTime = static_cast<double>(percent - progress) * kSecondsPerPercent + kFirstFrame;
    progress = percent;
    barStage = PLAY_ANI;
    setUserScore(score);
}

void ProgressBar::update(double def) {
    if (barTipLayer->isshow) barTipLayer->updateAnimation(def);
    if (warnLayer->isshow) warnLayer->updateAnimation(def);
    if (barStage != PLAY_ANI) return;
    if (barAniTime > 0) {
        // Capped at the time left, so a long frame can't run the fill past its target.
        const double step = std::min(barAniTime, def);
        barLayer->updateAnimation(step);
        barAniTime -= step;
        // The head is already computed for the target, so the marker is held back by the length
        // still to fill: with 0.5 s left, about 42 design pixels.
        if (own()) startLayer->SetLocalPosition(head(barAniTime * gScale(kPixelsPerSecond)));
        return;
    }
    barAniTime = 0;
    barStage = IDLE;
    // Both values are passed by copy, so the reset inside doesn't lose them. The marker and tip
    // follow because they read the restored progress.
    setbarProgress(progress, userScore);
    startLayer->SetLocalPosition(head());
    showProgressTip();
}

void ProgressBar::clear() {
    // A fill under way stops with the bar: it would show the bar again when it ends.
    barStage = IDLE;
    barAniTime = 0;
    for (auto* w : {startLayer.get(), barTipLayer.get(), barLayer.get(), warnLayer.get()}) w->hide();
    if (_score.shown()) {
        _score.node->SetShow(false);
        userScore = 0;
    }
    progress = 0;
}

}  // namespace zarvoroot
