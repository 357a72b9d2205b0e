#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleUpdate.h"

#include "platform/host/effect/EffectParticles.h"

namespace zarvoroot::behavior {

ParticleUpdate::ParticleUpdate(const Json& props) : EffectAction("ParticleUpdate", props) {}

tvk::Status ParticleUpdate::tick(tvk::Tick& tick) {
    auto* systems = need<const std::vector<host::EffectParticles*>>(tick, key::particlescope);
    if (!systems) return tvk::Status::FAILURE;
    const double seconds = scopedNumber(tick, key::timespan, 0);
    for (auto* p : *systems) p->AsyncUpdate(seconds);
    return tvk::Status::RUNNING;
}

}  // namespace zarvoroot::behavior
