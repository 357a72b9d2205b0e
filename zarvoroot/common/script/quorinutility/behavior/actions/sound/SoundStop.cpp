#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundStop.h"

namespace zarvoroot::behavior {

SoundStop::SoundStop(const Json& props) : ObjectAction("SoundStop", props, key::soundscope) {}

tvk::Status SoundStop::act(host::EffectSound& sound, tvk::Tick&) {
    sound.StopSound();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
