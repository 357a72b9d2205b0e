#include "zarvoroot/common/script/quorinutility/behavior/conditions/VolumeActionCached.h"

#include "zarvoroot/common/script/soundplayer.h"

namespace zarvoroot::behavior {

VolumeActionCached::VolumeActionCached(const Json& props)
    : EffectNode("VolumeActionCached", props), volume(numberProperty("volume", 0)) {}

tvk::Status VolumeActionCached::tick(tvk::Tick&) {
    return soundplayer::GetCachedVolume() >= volume ? tvk::Status::SUCCESS : tvk::Status::FAILURE;
}

}  // namespace zarvoroot::behavior
