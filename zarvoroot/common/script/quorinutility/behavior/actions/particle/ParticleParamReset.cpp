#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleParamReset.h"

namespace zarvoroot::behavior {

ParticleParamReset::ParticleParamReset(const Json& props)
    : ObjectAction("ParticleParamReset", props, key::particlescope) {
    paramname = textProperty("paramname");
}

tvk::Status ParticleParamReset::act(const std::vector<host::EffectParticles*>& systems, tvk::Tick&) {
    for (auto* p : systems) p->SetParamMultipiler(paramname, 1);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
