#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleHide.h"

namespace zarvoroot::behavior {

ParticleHide::ParticleHide(const Json& props) : ObjectAction("ParticleHide", props, key::particlescope) {}

tvk::Status ParticleHide::act(const std::vector<host::EffectParticles*>& systems, tvk::Tick&) {
    for (auto* p : systems) p->SetShow(false);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
