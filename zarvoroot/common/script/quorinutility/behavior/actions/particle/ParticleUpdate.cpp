#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleUpdate.h"

namespace zarvoroot::behavior {

ParticleUpdate::ParticleUpdate(const Json& props)
    : ObjectAction("ParticleUpdate", props, key::particlescope) {}

tvk::Status ParticleUpdate::act(const std::vector<host::EffectParticles*>& systems, tvk::Tick& tick) {
    const double seconds = scopedNumber(tick, key::timespan, 0);
    for (auto* p : systems) p->AsyncUpdate(seconds);
    return tvk::Status::RUNNING;
}

}  // namespace zarvoroot::behavior
