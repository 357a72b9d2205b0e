#pragma once
// The base of the volume conditions: succeeds when a sound level is at least the volume property.
#include <string>

#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Condition.h"

namespace zarvoroot::behavior {

class VolumeCondition : public EffectNode<tvk::Condition> {
  public:
    tvk::Status tick(tvk::Tick&) override {
        return level_() >= volume ? tvk::Status::SUCCESS : tvk::Status::FAILURE;
    }

    double volume;

  protected:
    VolumeCondition(std::string nodeName, const Json& props, double (*level)())
        : EffectNode(std::move(nodeName), props), volume(numberProperty("volume", 0)), level_(level) {}

  private:
    double (*level_)();
};

}  // namespace zarvoroot::behavior
