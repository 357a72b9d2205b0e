#pragma once
// The code each particle update worker runs on its own context: it keeps the emitters queued for the
// coming run, advances them when asked, and reports once per run through the frame's agent.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/scene/ParticleEmitter.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"

namespace zarvoroot {

class ParticleUpdateAgent {
  public:
    static constexpr const char* kModuleName = "quorinutility.quorinnode.asyncparticle.particleupdateagent";

    void Initialize(CallbackAgent agent, int64_t callbackindex);
    void Scheduled(engine::ParticleEmitter* emitter, double span);
    // Advances the queued emitters in queue order, skipping empty entries, empties the list and reports,
    // also when the list was empty or an update failed.
    void AsyncUpdate();
    void Clear();

    CallbackAgent agent;
    int64_t callbackindex = 0;
    std::vector<std::pair<engine::ParticleEmitter*, double>> Schedulelist;
};

}  // namespace zarvoroot
