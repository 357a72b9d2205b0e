#pragma once
// The base of the time actions: moves the time multiplier by speed per second of frame time, within
// 0 to 1, and scales the frame time that the nodes after it in the same tick see.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class TimeChange : public EffectAction {
  public:
    tvk::Status tick(tvk::Tick& tick) override;

    double speed;

  protected:
    // direction: -1 slows time down towards 0, +1 lets it recover towards 1.
    TimeChange(std::string nodeName, const Json& properties, int direction);

  private:
    int direction_;
};

}  // namespace zarvoroot::behavior
