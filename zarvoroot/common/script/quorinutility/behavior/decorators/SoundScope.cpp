/*
 * Loading and fetching use the same node id, so the sound filed for a person at init is the one
 * found again on each tick.
 */
#include "zarvoroot/common/script/quorinutility/behavior/decorators/SoundScope.h"

namespace zarvoroot::behavior {

SoundScope::SoundScope(const Json& props) : ResourceScope("SoundScope", props) {
    soundfile = textProperty("soundfile");
}

void SoundScope::loadAndInit(host::PersonTarget& person, tvk::Tick& tick) {
    ScopedKey k(*tick.blackboard, key::soundscope, person.LoadSound(soundfile, id));
    initChild(tick);
}

std::optional<tvk::Status> SoundScope::fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) {
    host::EffectSound* sound = person.GetSound(id);
    if (!sound) return std::nullopt;
    ScopedKey k(*tick.blackboard, key::soundscope, sound);
    // The child is not checked here because ResourceScope::tick has already returned ERROR without
    // one.
    return child->_execute(tick);
}

}  // namespace zarvoroot::behavior
