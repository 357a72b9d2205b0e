#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundUpdate.h"

#include "platform/host/effect/EffectSound.h"

namespace zarvoroot::behavior {

SoundUpdate::SoundUpdate(const Json& props) : EffectAction("SoundUpdate", props) {}

tvk::Status SoundUpdate::tick(tvk::Tick& tick) {
    auto* sound = need<host::EffectSound>(tick, key::soundscope);
    if (!sound) return tvk::Status::FAILURE;
    return sound->isPlaying() ? tvk::Status::RUNNING : tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
