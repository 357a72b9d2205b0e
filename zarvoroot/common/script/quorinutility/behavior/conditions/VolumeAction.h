#pragma once
// Succeeds when the sound level is at least the volume property.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Condition.h"

namespace zarvoroot::behavior {

class VolumeAction : public EffectNode<tvk::Condition> {
  public:
    explicit VolumeAction(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    double volume;
};

}  // namespace zarvoroot::behavior
