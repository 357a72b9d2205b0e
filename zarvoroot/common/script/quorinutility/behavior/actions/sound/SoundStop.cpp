#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundStop.h"

#include "platform/host/effect/EffectSound.h"

namespace zarvoroot::behavior {

SoundStop::SoundStop(const Json& props) : EffectAction("SoundStop", props) {}

tvk::Status SoundStop::tick(tvk::Tick& tick) {
    auto* sound = need<host::EffectSound>(tick, key::soundscope);
    if (!sound) return tvk::Status::FAILURE;
    sound->StopSound();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
