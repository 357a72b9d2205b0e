/*
 * Fills a progress bar by advancing a spine animation by an amount of time proportional to the
 * percentage. changebarProgress sets the time still to play and update spends it frame by frame,
 * then redraws the bar at the exact target and starts the tip animation at its head. During the
 * fill, checkStarAni queues the stars that have been reached, and update advances the queued ones
 * until animationFinish takes them off.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/AdventureProgressBar.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/HudText.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace layer = UIGlobal::layer_num;
constexpr double kFirstFrame = 0.001;
constexpr HudTextLook kScoreLook{20, engine::Vec4(255, 255, 255, 255), 120};

int64_t clampPercent(int64_t p) {
    return std::clamp<int64_t>(p, 0, 100);
}

engine::Vec3 point(double x, double y) {
    return engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

}  // namespace

AdventureProgressBar::AdventureProgressBar() {
    barLayer = makeSpineWidget(UIGlobal::banner, layer::L_N_ADVENTURE_BAR_LAYER, this);
    barTipLayer = makeSpineWidget(UIGlobal::banner, layer::L_N_ADVENTURE_BAR_TIP_LAYER, this);
    for (size_t i = 0; i < starLayer.size(); ++i) {
        starLayer[i] = makeSpineWidget(UIGlobal::banner, 0, this);
        // The offsets are 0.2, 0.1 and 0, which gives each star its own layer number, the first
        // star the highest.
        starLayer[i]->SetLayer(static_cast<double>(layer::L_N_ADVENTURE_BAR_STAR_LAYER) +
                               (2.0 - static_cast<double>(i)) * 0.1);
        starLayer[i]->SetShow(false);
    }
    barLayer->SetShow(false);
    barTipLayer->SetShow(false);
    updateData();
}

void AdventureProgressBar::updateData() {
    unitLength = gScale(1.26);
    baroffsetX = gScale(79);
    baroffsetY = gScale(124);
    scoreoffsetY = gScale(148);
}

// The bar begins 12 design pixels from the left screen edge and each percent adds 1.26. In
// unscaled numbers, 50 percent lies at 12 + 63 = 75 from the edge.
double AdventureProgressBar::along(double percent) const {
    return -baseConstants().screenwidth / 2 + gScale(12) + unitLength * percent;
}

void AdventureProgressBar::setUserScore(int64_t score) {
    userScore = score;
    const auto& c = baseConstants();
    _score.remake(scoreText(score), kScoreLook, layer::L_N_BAR_SCORE,
                  point(-c.screenwidth / 2 + baroffsetX, c.screenhight / 2 - scoreoffsetY));
}

void AdventureProgressBar::showBarInit() {
    const auto& c = baseConstants();
    barLayer->SetLocalPosition(point(-c.screenwidth / 2 + baroffsetX, c.screenhight / 2 - baroffsetY));
    barLayer->startAnimation("star_blood", false);
    barLayer->SetShow(true);
    barLayer->updateAnimation(kFirstFrame);
    progress = 0;
    currentProgress = 0;
}

void AdventureProgressBar::setbarProgress(int64_t percent, int64_t score) {
    percent = clampPercent(percent);
    showBarInit();
    // showBarInit has just restarted the animation, so the time is counted from an empty bar: 50
    // percent advances it by about 1.668 s.
    barLayer->updateAnimation(static_cast<double>(percent) * kSecondsPerPercent + kFirstFrame);
    progress = percent;
    setUserScore(score);
    barAniTime = 0;
    currentProgress = static_cast<double>(percent);
}

void AdventureProgressBar::setStarProgress(const BeanStarListPtr& list) {
    // A null list counts as empty. Entries after the third are stored but get no star.
    adventureStarProgressInfo = list ? *list : BeanStarList{};
    const double y = baseConstants().screenhight / 2 - baroffsetY;
    for (size_t i = 0; i < starLayer.size() && i < adventureStarProgressInfo.size(); ++i) {
        auto& star = *starLayer[i];
        star.startAnimation("star_yshow", false);
        star.SetLocalPosition(point(along(static_cast<double>(adventureStarProgressInfo[i].progress)), y));
        star.SetShow(true);
        star.updateAnimation(kFirstFrame);
        showStar[i] = false;
    }
}

void AdventureProgressBar::changebarProgress(int64_t percent, int64_t score) {
    percent = clampPercent(percent);
    // Going from 20 to 50 percent gives 30 * 0.0333333 + 0.001, about 1.001 s. A lower percentage
    // gives a negative time, so the next update skips the fill and redraws the bar directly.
    barAniTime = static_cast<double>(percent - progress) * kSecondsPerPercent + kFirstFrame;
    // progress holds the target from here on, while currentProgress follows the fill as it is
    // drawn.
    progress = percent;
    barStage = PLAY_ANI;
    setUserScore(score);
}

void AdventureProgressBar::showBarStar() {
    barTipLayer->SetLocalPosition(
        point(along(static_cast<double>(progress)), baseConstants().screenhight / 2 - baroffsetY));
    barTipLayer->startAnimation("star_flow", false);
    barTipLayer->SetShow(true);
}

void AdventureProgressBar::checkStarAni() {
    for (size_t i = 0; i < starLayer.size() && i < adventureStarProgressInfo.size(); ++i) {
        const auto& mark = adventureStarProgressInfo[i];
        // showStar stays set after a star has been queued, so the checks in later frames do not
        // queue it twice.
        if (showStar[i] || static_cast<double>(mark.progress) > currentProgress || mark.score > userScore)
            continue;
        showStar[i] = true;
        currentShowStar.push_back(i);
    }
}

void AdventureProgressBar::update(double def) {
    if (barTipLayer->isshow) barTipLayer->updateAnimation(def);
    if (barStage == PLAY_ANI) {
        if (barAniTime > 0) {
            // The last step is cut to the time that remains, so a long frame does not push the
            // fill past its target.
            const double step = std::min(barAniTime, def);
            barLayer->updateAnimation(step);
            currentProgress += step / kSecondsPerPercent;
            barAniTime -= step;
        } else {
            barAniTime = 0;
            barStage = IDLE;
            // Redrawing replaces the sum of the frame steps with the exact percentage.
            // checkStarAni still runs after this, so a star whose mark is exactly the target is
            // judged by the exact value.
            setbarProgress(progress, userScore);
            showBarStar();
        }
        checkStarAni();
    }
    // A star that ends its lighting leaves the list inside this loop.
    const std::deque<size_t> lighting = currentShowStar;
    for (size_t i : lighting) starLayer[i]->updateAnimation(def);
}

// Only the animation name arrives, not the widget, so the front of the queue is taken as the star
// that ended. This relies on stars finishing in the order they were queued.
void AdventureProgressBar::animationFinish(const std::string& name) {
    if (name == "star_flow")
        barTipLayer->SetShow(false);
    else if (name == "star_yshow" && !currentShowStar.empty())
        currentShowStar.pop_front();
}

void AdventureProgressBar::clear() {
    barLayer->SetShow(false);
    for (auto& star : starLayer) star->SetShow(false);
    barTipLayer->SetShow(false);
    _score.drop();
    adventureStarProgressInfo.clear();
    showStar = {};
    currentShowStar.clear();
    barStage = IDLE;
}

}  // namespace zarvoroot
