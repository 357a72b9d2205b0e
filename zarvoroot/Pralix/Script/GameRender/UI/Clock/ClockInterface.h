#pragma once
// The duel's countdown clock. Until it is drawn it keeps the seconds shown and whether it runs; it owes
// no report.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class ClockInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    const char* name() const override { return "ClockInterface"; }
    void clear() override { running_ = false; }

    // Makes the clock on first use; a missing or non-positive time does nothing.
    void initCountDown(OptInt time);
    // Takes a second off and starts; nothing without a clock.
    void startCountDown();
    void changeTime(OptInt time);
    bool isStart() const { return running_; }
    // The seconds shown, or nothing before the clock was made.
    OptInt time() const { return time_; }

  private:
    OptInt time_;
    bool running_ = false;
};

}  // namespace zarvoroot
