#pragma once
// Succeeds when the sound level cached at the last volume reset is at least the volume property.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Condition.h"

namespace zarvoroot::behavior {

class VolumeActionCached : public EffectNode<tvk::Condition> {
  public:
    explicit VolumeActionCached(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    double volume;
};

}  // namespace zarvoroot::behavior
