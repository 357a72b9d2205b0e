/*
 * Collects emitters with their time steps on a worker and advances them in one run, whose end is
 * reported to the service that posted it.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/ParticleUpdateAgent.h"

#include "platform/engine/services/ServiceSystem.h"

namespace zarvoroot {

void ParticleUpdateAgent::Initialize(CallbackAgent a, int64_t index) {
    agent = std::move(a);
    callbackindex = index;
    Schedulelist.clear();
}

void ParticleUpdateAgent::Scheduled(engine::ParticleEmitter* emitter, double span) {
    Schedulelist.emplace_back(emitter, span);
}

void ParticleUpdateAgent::AsyncUpdate() {
    // The destructor runs on every way out of the method, exceptions included.
    // ParticleUpdateService counts one report per worker before it resumes, so a skipped report
    // would hold it back.
    struct Report {
        ParticleUpdateAgent& self;
        ~Report() {
            self.Schedulelist.clear();
            self.agent.CallbackFunction(self.callbackindex);
        }
    } report{*this};
    for (auto& [emitter, span] : Schedulelist)
        if (emitter) emitter->update(span);
}

void ParticleUpdateAgent::Clear() {
    engine::ServiceSystem::collectGarbage();
}

}  // namespace zarvoroot
