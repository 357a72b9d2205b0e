#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundUpdate.h"

namespace zarvoroot::behavior {

SoundUpdate::SoundUpdate(const Json& props) : ObjectAction("SoundUpdate", props, key::soundscope) {}

tvk::Status SoundUpdate::act(host::EffectSound& sound, tvk::Tick&) {
    return sound.isPlaying() ? tvk::Status::RUNNING : tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
