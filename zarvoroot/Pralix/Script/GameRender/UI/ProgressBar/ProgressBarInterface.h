#pragma once
// The duel's two progress bars, the own (Left) and the opponent's. Until they are drawn they keep the
// percentage and score of each side; they owe no report.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class ProgressBarInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    const char* name() const override { return "ProgressBarInterface"; }
    void clear() override {
        bars_.clear();
        shown_ = false;
    }

    // Both bars empty, with the score 0.
    void showProgress();
    // Left selects the own bar, any other side the opponent's.
    void changebarProgress(OptInt side, OptInt progress, OptInt score);
    bool shown() const { return shown_; }
    // Percentage and score of a bar: 1 the own, 2 the opponent's.
    const std::map<int, std::pair<OptInt, OptInt>>& bars() const { return bars_; }

  private:
    std::map<int, std::pair<OptInt, OptInt>> bars_;
    bool shown_ = false;
};

}  // namespace zarvoroot
