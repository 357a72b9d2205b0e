#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundPlay.h"

#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

SoundPlay::SoundPlay(const Json& props) : ObjectAction("SoundPlay", props, key::soundscope) {}

tvk::Status SoundPlay::act(host::EffectSound& sound, tvk::Tick&) {
    sound.PlaySound(flagProperty(properties, "loop") ? 0 : 1);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
