#pragma once
// The star bar of a level game: a fill drawn by animation time (one percent per 0.0333333 s), three stars
// that light when both the bar's head and the score reach them, a floating star at the head after each
// fill, and the score as a text under the bar.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/HudText.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class AdventureProgressBar : public AnimationOwner {
  public:
    enum stage { IDLE = 1, PLAY_ANI = 2 };
    static constexpr double kSecondsPerPercent = 0.0333333;

    AdventureProgressBar();

    // The scaled lengths, once the global scale is known.
    void updateData();
    // Places the first three stars at their marks, unlit.
    void setStarProgress(const BeanStarListPtr& list);
    void showBarInit();
    // At once; the percentage is clamped to 0-100.
    void setbarProgress(int64_t percent, int64_t score);
    // Animated; the score text changes at once.
    void changebarProgress(int64_t percent, int64_t score);
    void showBarStar();
    void setUserScore(int64_t score);
    void checkStarAni();
    void update(double def);
    void animationFinish(const std::string& name) override;
    void clear();

    std::unique_ptr<BaseSpineNode> barLayer, barTipLayer;
    std::array<std::unique_ptr<BaseSpineNode>, 3> starLayer;
    HudText _score;
    BeanStarList adventureStarProgressInfo;
    std::array<bool, 3> showStar{};
    std::deque<size_t> currentShowStar;
    int barStage = IDLE;
    int64_t progress = 0;
    double currentProgress = 0;
    double barAniTime = 0;
    int64_t userScore = 0;
    double unitLength = 0, baroffsetX = 0, baroffsetY = 0, scoreoffsetY = 0;

  private:
    // x of a point `percent` along the bar.
    double along(double percent) const;
};

}  // namespace zarvoroot
