#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleHide.h"

#include "platform/host/effect/EffectParticles.h"

namespace zarvoroot::behavior {

ParticleHide::ParticleHide(const Json& props) : EffectAction("ParticleHide", props) {}

tvk::Status ParticleHide::tick(tvk::Tick& tick) {
    auto* systems = need<const std::vector<host::EffectParticles*>>(tick, key::particlescope);
    if (!systems) return tvk::Status::FAILURE;
    for (auto* p : *systems) p->SetShow(false);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
