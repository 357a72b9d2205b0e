#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleShow.h"

#include "platform/host/effect/EffectParticles.h"

namespace zarvoroot::behavior {

ParticleShow::ParticleShow(const Json& props) : EffectAction("ParticleShow", props) {}

tvk::Status ParticleShow::tick(tvk::Tick& tick) {
    auto* systems = need<const std::vector<host::EffectParticles*>>(tick, key::particlescope);
    if (!systems) return tvk::Status::FAILURE;
    for (auto* p : *systems) p->SetShow(true);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
