#pragma once
// Spreads the particle emitters' updates of a frame over worker services, one per engine worker thread:
// emitters queued in a cycle are placed with the workers in rotation (an emitter stays with one worker
// for the cycle), the dispatch starts every worker and pauses the frame's context until each has
// reported. One instance serves the process; the frame that hosts the effects owns and drives it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/ParticleEmitter.h"
#include "platform/engine/services/Service.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/ParticleUpdateAgent.h"

namespace zarvoroot {

class ParticleUpdateService {
  public:
    static constexpr double kDefaultSpan = 0.0333;

    // Registers the completion callback on g_servicecallbacks and makes the workers. Without that
    // registry, or without worker threads, there are no workers and every emitter updates at once.
    void Initialize();
    // Queues one emitter update (span in seconds, 0.0333 when not given). Before Initialize, or with
    // no workers, the emitter is advanced at once instead.
    void Scheduled(engine::ParticleEmitter* emitter, std::optional<double> timespan = std::nullopt);
    // Runs the cycle's queued updates; returns once every worker has reported, at once when nothing
    // was queued.
    void AsyncUpdate();
    // Counts one worker report; the last one of the cycle resumes the paused frame.
    void OnAsyncUpdateDone();
    // Frees the workers' unused memory; true.
    bool Clear();

    CallbackAgent agent;
    int64_t callbackindex = 0;
    int workercount = 0;
    std::vector<std::unique_ptr<engine::Service<ParticleUpdateAgent>>> workers;
    int index = 1;
    std::map<std::string, int> scheduled;
    bool needupdate = false;
    int donecount = 0;
    std::shared_ptr<engine::PausedContext> resumer;
    bool initialized = false;
};

}  // namespace zarvoroot
