#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleShow.h"

namespace zarvoroot::behavior {

ParticleShow::ParticleShow(const Json& props) : ObjectAction("ParticleShow", props, key::particlescope) {}

tvk::Status ParticleShow::act(const std::vector<host::EffectParticles*>& systems, tvk::Tick&) {
    for (auto* p : systems) p->SetShow(true);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
