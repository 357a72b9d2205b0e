#pragma once
// One of the duel's two bars: the fill drawn by animation time (one percent per 0.0333333 s) from its
// side's edge, the score on the bar, a tip at the head after each change, a head marker on the own bar,
// and a looping warning from 95 to 99 percent.
#include <cstdint>
#include <memory>
#include <string>

#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/HudText.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class ProgressBar : public AnimationOwner {
  public:
    enum stage { IDLE = 1, PLAY_ANI = 2 };
    static constexpr double kSecondsPerPercent = 0.0333333;

    // Left is the own bar, filling from the left edge; any other side the opponent's.
    explicit ProgressBar(int side);

    void showBarInit();
    void setUserScore(int64_t score);
    void showBarStar();
    void showBarWarn();
    void showProgressTip();
    // At once; the percentage is clamped to 0-100.
    void setbarProgress(int64_t percent, int64_t score);
    // Animated; the score text changes at once.
    void changebarProgress(int64_t percent, int64_t score);
    void update(double def);
    void animationFinish(const std::string&) override {}
    // Hidden, empty and still: a fill under way stops.
    void clear();

    int side;
    std::unique_ptr<BaseSpineNode> barLayer, barTipLayer, startLayer, warnLayer;
    HudText _score;
    int barStage = IDLE;
    int64_t progress = 0;
    double barAniTime = 0;
    int64_t userScore = 0;
    double unitLength, baroffsetX, baroffsetY;

  private:
    bool own() const;
    engine::Vec3 centre() const;
    // The head, `back` pixels behind the fill's end.
    engine::Vec3 head(double back = 0) const;
};

}  // namespace zarvoroot
