#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundPlay.h"

#include "platform/host/effect/EffectSound.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

SoundPlay::SoundPlay(const Json& props) : EffectAction("SoundPlay", props) {}

tvk::Status SoundPlay::tick(tvk::Tick& tick) {
    auto* sound = need<host::EffectSound>(tick, key::soundscope);
    if (!sound) return tvk::Status::FAILURE;
    sound->PlaySound(flagProperty(properties, "loop") ? 0 : 1);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
