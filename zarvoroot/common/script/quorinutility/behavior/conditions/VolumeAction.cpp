#include "zarvoroot/common/script/quorinutility/behavior/conditions/VolumeAction.h"

#include "zarvoroot/common/script/soundplayer.h"

namespace zarvoroot::behavior {

VolumeAction::VolumeAction(const Json& props)
    : EffectNode("VolumeAction", props), volume(numberProperty("volume", 0)) {}

tvk::Status VolumeAction::tick(tvk::Tick&) {
    return soundplayer::GetVolume() >= volume ? tvk::Status::SUCCESS : tvk::Status::FAILURE;
}

}  // namespace zarvoroot::behavior
