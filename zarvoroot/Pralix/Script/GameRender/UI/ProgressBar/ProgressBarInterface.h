#pragma once
// The duel's two progress bars, the own (Left) and the opponent's, made when the window exists.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/ProgressBar/ProgressBar.h"

namespace zarvoroot {

class ProgressBarInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    const char* name() const override { return "ProgressBarInterface"; }
    void initialize() override;
    void update(double def) override;
    void clear() override;

    // Both bars empty, with the score 0.
    void showProgress();
    // Left selects the own bar, any other side the opponent's.
    void changebarProgress(OptInt side, OptInt progress, OptInt score);
    // At once; the bar keeps the score it shows.
    void setbarProgress(OptInt side, OptInt progress);
    // Whether the bars are on the screen.
    bool shown() const { return leftBar && leftBar->barLayer->isshow; }
    // The bar of a side, as changebarProgress selects it; null before the window exists.
    const ProgressBar* bar(OptInt side) const;

  private:
    ProgressBar* select(OptInt side) const;

    std::unique_ptr<ProgressBar> leftBar, rightBar;
};

}  // namespace zarvoroot
