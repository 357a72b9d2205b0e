#pragma once
// Succeeds when the sound level is at least the volume property.
#include "zarvoroot/common/script/quorinutility/behavior/conditions/VolumeCondition.h"
#include "zarvoroot/common/script/soundplayer.h"

namespace zarvoroot::behavior {

class VolumeAction : public VolumeCondition {
  public:
    explicit VolumeAction(const Json& properties = Json::object())
        : VolumeCondition("VolumeAction", properties, &soundplayer::GetVolume) {}
};

}  // namespace zarvoroot::behavior
