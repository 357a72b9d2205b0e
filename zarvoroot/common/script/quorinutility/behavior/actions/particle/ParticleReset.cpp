#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleReset.h"

#include "platform/host/effect/EffectParticles.h"

namespace zarvoroot::behavior {

ParticleReset::ParticleReset(const Json& props) : EffectAction("ParticleReset", props) {}

tvk::Status ParticleReset::tick(tvk::Tick& tick) {
    auto* systems = need<const std::vector<host::EffectParticles*>>(tick, key::particlescope);
    if (!systems) return tvk::Status::FAILURE;
    for (auto* p : *systems) p->Reset();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
