#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleReset.h"

namespace zarvoroot::behavior {

ParticleReset::ParticleReset(const Json& props) : ObjectAction("ParticleReset", props, key::particlescope) {}

tvk::Status ParticleReset::act(const std::vector<host::EffectParticles*>& systems, tvk::Tick&) {
    for (auto* p : systems) p->Reset();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
