/*
 * Spreads emitter updates over worker services and pauses the calling context until the workers
 * have reported. Initialize starts the workers, Scheduled queues emitters during a frame, and
 * AsyncUpdate starts the run and waits for OnAsyncUpdateDone to count the reports.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/ParticleUpdateService.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

void ParticleUpdateService::Initialize() {
    engine::ServiceSystem& services = engine::World::current().services();
    if (!g_servicecallbacks) {
        ERROR("ParticleUpdateService: no service callbacks to register with; emitters update at once");
        return;
    }
    auto [a, i] = g_servicecallbacks->RegisterCallback(serviceCallback([this] { OnAsyncUpdateDone(); }));
    agent = a;
    callbackindex = i;
    workercount = services.workerThreadCount();
    LOG(std::to_string(workercount));
    index = 1;
    needupdate = false;
    scheduled.clear();
    workers.clear();
    for (int w = 0; w < workercount; ++w) {
        workers.push_back(std::make_unique<engine::Service<ParticleUpdateAgent>>(
            services, ParticleUpdateAgent::kModuleName));
        workers.back()->post([a = agent, i = callbackindex](ParticleUpdateAgent& p) { p.Initialize(a, i); });
    }
    initialized = true;
}

void ParticleUpdateService::Scheduled(engine::ParticleEmitter* emitter, std::optional<double> timespan) {
    if (!emitter) return;
    const double span = timespan.value_or(kDefaultSpan);
    // Covers a failed Initialize and a worker count of 0, which would otherwise reach the modulo
    // below as a divisor.
    if (!initialized || workers.empty()) {
        emitter->update(span);
        return;
    }
    needupdate = true;
    // An emitter queued twice before a run keeps its worker, so its steps are applied one after
    // the other. Only new emitters move the 1-based index on: with three workers it goes 1, 2, 3,
    // 1.
    auto [it, placed] = scheduled.try_emplace(emitter->uuid(), index);
    if (placed) index = index % workercount + 1;
    workers[it->second - 1]->post([emitter, span](ParticleUpdateAgent& p) { p.Scheduled(emitter, span); });
}

void ParticleUpdateService::AsyncUpdate() {
    if (!needupdate) return;
    // Reset before the posts, so that reports of this run are counted from 0.
    donecount = 0;
    for (auto& w : workers) w->post([](ParticleUpdateAgent& p) { p.AsyncUpdate(); });
    scheduled.clear();
    engine::ServiceSystem& services = engine::World::current().services();
    resumer = services.currentContext();
    if (!services.pause(resumer)) ERROR("ParticleUpdateService: workers did not all report");
    resumer.reset();
    needupdate = false;
}

void ParticleUpdateService::OnAsyncUpdateDone() {
    ++donecount;
    if (donecount == workercount && resumer) engine::World::current().services().resume(resumer);
}

bool ParticleUpdateService::Clear() {
    // Posted without waiting; each worker collects garbage and keeps its queued emitters.
    for (auto& w : workers) w->post([](ParticleUpdateAgent& p) { p.Clear(); });
    return true;
}

}  // namespace zarvoroot
