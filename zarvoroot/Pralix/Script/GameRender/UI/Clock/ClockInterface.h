#pragma once
// The duel's countdown clock, made on its first set-up and kept from then on.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Clock/Clock.h"

namespace zarvoroot {

class ClockInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    const char* name() const override { return "ClockInterface"; }
    void update(double def) override {
        if (clock_) clock_->update(def);
    }
    void clear() override {
        if (clock_) clock_->clear();
    }

    // Makes the clock on first use; a missing or non-positive time does nothing.
    void initCountDown(OptInt time);
    // Takes a second off and starts; nothing without a clock.
    void startCountDown();
    void changeTime(OptInt time);
    void jump();
    bool isStart() const { return clock_ && clock_->isStart(); }
    // The seconds shown, or nothing before the clock was made.
    OptInt time() const { return clock_ ? OptInt(clock_->countDown) : std::nullopt; }
    const Clock* clock() const { return clock_.get(); }

  private:
    std::unique_ptr<Clock> clock_;
};

}  // namespace zarvoroot
