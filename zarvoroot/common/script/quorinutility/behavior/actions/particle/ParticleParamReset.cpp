#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleParamReset.h"

#include "platform/host/effect/EffectParticles.h"

namespace zarvoroot::behavior {

ParticleParamReset::ParticleParamReset(const Json& props) : EffectAction("ParticleParamReset", props) {
    paramname = textProperty("paramname");
}

tvk::Status ParticleParamReset::tick(tvk::Tick& tick) {
    auto* systems = need<const std::vector<host::EffectParticles*>>(tick, key::particlescope);
    if (!systems) return tvk::Status::FAILURE;
    for (auto* p : *systems) p->SetParamMultipiler(paramname, 1);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
