#pragma once
// Succeeds when the sound level cached at the last volume reset is at least the volume property.
#include "zarvoroot/common/script/quorinutility/behavior/conditions/VolumeCondition.h"
#include "zarvoroot/common/script/soundplayer.h"

namespace zarvoroot::behavior {

class VolumeActionCached : public VolumeCondition {
  public:
    explicit VolumeActionCached(const Json& properties = Json::object())
        : VolumeCondition("VolumeActionCached", properties, &soundplayer::GetCachedVolume) {}
};

}  // namespace zarvoroot::behavior
