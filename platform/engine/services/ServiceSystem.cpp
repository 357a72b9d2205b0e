/*
 * Runs service calls on a pool of worker threads and carries agent calls back to the frame thread.
 * post queues a call on its context, and a worker takes contexts from the runnable list, one call
 * at a time for each. Agent::call queues a delivery, which runs only inside drive, reached when
 * the frame waits through await, get, pause or settle. One mutex in Core guards queues, deliveries
 * and answers; callables run with it released because they may take it again. Deliveries are
 * sorted by source and sequence, so their order does not hang on thread timing.
 */
#include "platform/engine/services/ServiceSystem.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace engine {
namespace services_detail {

struct Context {
    uint64_t id = 0;
    std::string moduleName;
    // Weak, because Core holds its contexts by shared pointer and a strong link back would keep
    // both alive for good.
    std::weak_ptr<Core> core;
    // Under the system's lock.
    std::deque<std::function<void()>> queue;
    bool running = false;
    // True while the context stands in runnable. It is listed only with a call queued and none
    // running, which keeps its calls in order and lets work take the queue's front unchecked.
    bool scheduled = false;
    uint64_t deliveriesMade = 0;
    // Atomic because collectGarbage raises it from a running call without the system's lock.
    std::atomic<int> garbageCollections{0};
};

struct Delivery {
    std::weak_ptr<Core> core;
    AgentHandle agent = 0;
    uint64_t source = 0;  // 0 for the frame's own context, else the service context's id
    uint64_t seq = 0;     // order within the source
    std::function<std::any()> fn;
    // Under the system's lock.
    uint64_t batch = 0;  // the batch it was sorted into; 0 while it waits for one
    std::any result;
    bool done = false;
    bool waited = false;  // a worker waits for it and counts as idle meanwhile
};

// The context whose call this thread is running; null marks the thread as the frame's, which is
// how waiting and numbering tell the two apart.
thread_local Context* t_current = nullptr;

struct Core {
    mutable std::mutex mutex;
    std::condition_variable workReady;  // wakes workers
    std::condition_variable changed;    // wakes the frame and workers waiting for an answer
    int threadCount = ServiceSystem::kDefaultWorkerThreads;
    std::vector<std::thread> threads;
    bool stopping = false;
    std::vector<std::shared_ptr<Context>> contexts;
    std::deque<Context*> runnable;
    int busy = 0;  // calls running and not waiting on the frame
    std::deque<std::shared_ptr<Delivery>> deliveries;
    std::set<AgentHandle> closed;
    uint64_t frameSeq = 0;
    uint64_t lastBatch = 0;
    size_t delivered = 0;

    // A context whose running call waits on the frame may still have calls queued. They are not in
    // runnable and cannot start before that call returns, so they do not count here.
    bool idle() const { return runnable.empty() && busy == 0; }

    void start() {
        if (!threads.empty()) return;
        // Even a configured count of 0 starts one thread, or queued calls would never run.
        for (int i = 0; i < std::max(1, threadCount); ++i) threads.emplace_back([this] { work(); });
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            workReady.wait(lock, [&] { return stopping || !runnable.empty(); });
            if (stopping) return;
            Context* c = runnable.front();
            runnable.pop_front();
            c->scheduled = false;
            std::function<void()> call = std::move(c->queue.front());
            c->queue.pop_front();
            c->running = true;
            ++busy;
            lock.unlock();
            t_current = c;
            call();
            // Destroyed before the lock is taken again: a captured Reply may answer from its
            // destructor, which locks the same mutex.
            call = nullptr;
            t_current = nullptr;
            lock.lock();
            c->running = false;
            --busy;
            if (!c->queue.empty()) {
                c->scheduled = true;
                // Going to the back after one call lets the other runnable contexts take their
                // turn.
                runnable.push_back(c);
                workReady.notify_one();
            }
            // The frame may be waiting in drive for the services to fall idle, so it is woken even
            // when no answer was given.
            changed.notify_all();
        }
    }

    // Under the lock.
    void finish(Delivery& d, std::any result) {
        d.result = std::move(result);
        d.done = true;
        // The count rises here, not in the woken worker, so that drive cannot see the system as
        // idle between the answer and the wake-up.
        if (d.waited) ++busy;  // the waiting worker runs on from here
        changed.notify_all();
    }

    // Runs deliveries on the calling (frame) thread until `done` holds: true then, false when it never
    // can. A batch is sorted once every service is idle and then runs to its end, also across nested
    // drives, before anything delivered later.
    bool drive(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done, size_t* count) {
        for (;;) {
            if (done && done()) return true;
            // New deliveries join at the back with batch 0, so a sorted batch stays in front, and
            // a nested drive carries on with the same batch.
            if (!deliveries.empty() && deliveries.front()->batch != 0) {
                std::shared_ptr<Delivery> d = deliveries.front();
                deliveries.pop_front();
                // A delivery for a closed agent still finishes, with an empty result and without
                // being counted, so that its waiter wakes.
                const bool run = !closed.count(d->agent);
                std::function<std::any()> fn = std::move(d->fn);
                lock.unlock();
                std::any result = run ? fn() : std::any();
                // Dropped while unlocked, since its captures may hold answers that take the lock.
                fn = nullptr;
                lock.lock();
                if (run) {
                    ++delivered;
                    if (count) ++*count;
                }
                finish(*d, std::move(result));
                continue;
            }
            // Sorting waits for idleness because a running service could still add deliveries that
            // belong earlier in the order.
            if (idle()) {
                // Nothing is running, runnable or queued for the frame, so waiting longer could
                // not make the condition true.
                if (deliveries.empty()) return false;
                // The frame's own deliveries (source 0) come first, then those of service 1 in the
                // order made, then service 2, whichever arrived first.
                std::stable_sort(deliveries.begin(), deliveries.end(), [](const auto& a, const auto& b) {
                    return a->source != b->source ? a->source < b->source : a->seq < b->seq;
                });
                ++lastBatch;
                for (auto& d : deliveries) d->batch = lastBatch;
                continue;
            }
            changed.wait(lock);
        }
    }

    void stop() {
        // Holds the deliveries past the locked block, so that their callables are destroyed
        // without the lock.
        std::vector<std::shared_ptr<Delivery>> dropped;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            dropped.assign(deliveries.begin(), deliveries.end());
            deliveries.clear();
            // Finishing them wakes workers that wait in AgentReply::get; otherwise the joins below
            // would hang.
            for (auto& d : dropped) finish(*d, {});
            workReady.notify_all();
            changed.notify_all();
        }
        // Joined without the lock, which each worker needs in order to see the stop and leave.
        for (auto& t : threads) t.join();
        threads.clear();
        // Queued calls may hold answers; they are dropped without the lock held.
        std::vector<std::deque<std::function<void()>>> queues;
        {
            std::lock_guard lock(mutex);
            for (auto& c : contexts) queues.push_back(std::move(c->queue));
        }
    }
};

std::shared_ptr<Context> newContext(const std::shared_ptr<Core>& core, const std::string& moduleName) {
    auto c = std::make_shared<Context>();
    c->moduleName = moduleName;
    c->core = core;
    std::lock_guard lock(core->mutex);
    // Ids start at 1, since source 0 stands for the frame.
    c->id = core->contexts.size() + 1;
    core->contexts.push_back(c);
    return c;
}

void post(const std::shared_ptr<Context>& context, std::function<void()> call) {
    std::shared_ptr<Core> core = context->core.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    // A call refused here is destroyed unrun, so a Reply it holds answers nothing and its asker is
    // released.
    if (core->stopping) return;
    core->start();
    context->queue.push_back(std::move(call));
    // A running context is left out: work lists it again when the present call ends and finds this
    // one queued.
    if (!context->running && !context->scheduled) {
        context->scheduled = true;
        core->runnable.push_back(context.get());
        core->workReady.notify_one();
    }
}

void publish(const std::weak_ptr<Core>& weak, const std::function<void()>& update) {
    std::shared_ptr<Core> core = weak.lock();
    if (!core) {
        // With the core gone there is no lock left to take and nobody to wake.
        update();
        return;
    }
    std::lock_guard lock(core->mutex);
    // Runs under the lock, which is not recursive, so the update must not call back into the
    // system.
    update();
    core->changed.notify_all();
}

bool await(const std::weak_ptr<Core>& weak, const std::function<bool()>& ready) {
    std::shared_ptr<Core> core = weak.lock();
    if (!core) return ready();
    std::unique_lock lock(core->mutex);
    // The frame runs deliveries while it waits, because the service it waits for may itself need
    // one answered. A worker only sleeps, and stays counted as busy.
    if (!t_current) return core->drive(lock, ready, nullptr);
    core->changed.wait(lock, [&] { return core->stopping || ready(); });
    return ready();
}

std::weak_ptr<Core> coreOf(const Context& context) {
    return context.core;
}
int garbageCollections(const Context& context) {
    return context.garbageCollections.load();
}
const std::string& moduleName(const Context& context) {
    return context.moduleName;
}

}  // namespace services_detail

using services_detail::Core;
using services_detail::Delivery;
using services_detail::t_current;

bool AgentReply::done() const {
    if (!delivery_) return true;
    std::shared_ptr<Core> core = delivery_->core.lock();
    if (!core) return delivery_->done;
    std::lock_guard lock(core->mutex);
    return delivery_->done;
}

std::any AgentReply::get() const {
    if (!delivery_) return {};
    std::shared_ptr<Core> core = delivery_->core.lock();
    if (!core) return delivery_->result;
    std::unique_lock lock(core->mutex);
    // The frame runs the delivery itself through drive, along with those sorted before it. If
    // drive runs out of work first, the result is returned empty.
    if (!t_current) {
        core->drive(
            lock, [&] { return delivery_->done; }, nullptr);
    } else if (!delivery_->done) {
        delivery_->waited = true;
        // The waiting worker steps out of the busy count so that drive can find the system idle
        // and sort the delivery it waits for; finish adds it back.
        --core->busy;
        core->changed.notify_all();
        core->changed.wait(lock, [&] { return delivery_->done || core->stopping; });
    }
    return delivery_->result;
}

AgentReply Agent::call(std::function<std::any()> fn) const {
    auto d = std::make_shared<Delivery>();
    d->core = core_;
    d->agent = handle_;
    std::shared_ptr<Core> core = core_.lock();
    if (!core) {
        d->done = true;
        return AgentReply(d);
    }
    std::lock_guard lock(core->mutex);
    // A closed agent or a stopping system gives a reply that is already done and empty, so get
    // returns at once.
    if (core->stopping || core->closed.count(handle_)) {
        d->done = true;
        return AgentReply(d);
    }
    d->fn = std::move(fn);
    // Each service context numbers its own deliveries, and other threads share the frame's
    // counter. The pair of source and number is the sort key in drive.
    if (services_detail::Context* c = t_current) {
        d->source = c->id;
        d->seq = ++c->deliveriesMade;
    } else {
        d->seq = ++core->frameSeq;
    }
    core->deliveries.push_back(d);
    core->changed.notify_all();
    return AgentReply(d);
}

bool PausedContext::resumed() const {
    std::shared_ptr<Core> core = core_.lock();
    if (!core) return resumed_;
    std::lock_guard lock(core->mutex);
    return resumed_;
}

ServiceSystem::ServiceSystem() : core_(std::make_shared<Core>()) {}

ServiceSystem::~ServiceSystem() {
    // Workers use the core through a raw pointer, so they must be joined before it is released.
    // Handles that outlive the system hold it weakly, and their later calls are dropped.
    core_->stop();
}

void ServiceSystem::setWorkerThreadCount(int count) {
    std::lock_guard lock(core_->mutex);
    // Takes effect only before the first post, which starts the threads; later calls change
    // nothing.
    if (core_->threads.empty()) core_->threadCount = std::max(0, count);
}

int ServiceSystem::workerThreadCount() const {
    std::lock_guard lock(core_->mutex);
    return core_->threadCount;
}

Agent ServiceSystem::agent(AgentHandle handle) {
    return Agent(core_, handle);
}

void ServiceSystem::closeAgent(AgentHandle handle) {
    agent(handle).close();
}

void Agent::close() const {
    std::shared_ptr<Core> core = core_.lock();
    if (!core) return;
    std::vector<std::shared_ptr<Delivery>> dropped;
    {
        std::lock_guard lock(core->mutex);
        // The handle stays in this set, so later calls to the agent are answered empty at once.
        core->closed.insert(handle_);
        auto& q = core->deliveries;
        for (auto it = q.begin(); it != q.end();) {
            if ((*it)->agent == handle_) {
                dropped.push_back(*it);
                // Finished before it is erased, so a worker waiting on the reply wakes with an
                // empty result. A delivery already running has left the queue and is not touched.
                core->finish(**it, {});
                it = q.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& d : dropped) d->fn = nullptr;  // without the lock: a call may hold answers
}

std::vector<std::string> ServiceSystem::moduleNames() const {
    std::lock_guard lock(core_->mutex);
    std::vector<std::string> names;
    for (const auto& c : core_->contexts) names.push_back(c->moduleName);
    return names;
}

std::shared_ptr<PausedContext> ServiceSystem::currentContext() {
    auto c = std::make_shared<PausedContext>();
    c->core_ = core_;
    return c;
}

bool ServiceSystem::pause(const std::shared_ptr<PausedContext>& context) {
    std::unique_lock lock(core_->mutex);
    // Returns true at once when the context was resumed beforehand, and false when services and
    // deliveries run out without a resume.
    return core_->drive(
        lock, [&] { return context->resumed_; }, nullptr);
}

void ServiceSystem::resume(const std::shared_ptr<PausedContext>& context) {
    services_detail::publish(core_, [&] { context->resumed_ = true; });
}

size_t ServiceSystem::settle() {
    std::unique_lock lock(core_->mutex);
    size_t count = 0;
    // Without a condition, drive ends only when no work is left. The count covers deliveries run
    // by this drive; those run in a nested wait show up in deliveredCount alone.
    core_->drive(lock, nullptr, &count);
    return count;
}

size_t ServiceSystem::pendingDeliveries() const {
    std::lock_guard lock(core_->mutex);
    return core_->deliveries.size();
}

size_t ServiceSystem::deliveredCount() const {
    std::lock_guard lock(core_->mutex);
    return core_->delivered;
}

void ServiceSystem::collectGarbage() {
    // Only counts the request on the calling service's context; on the frame thread it does
    // nothing.
    if (t_current) ++t_current->garbageCollections;
}

}  // namespace engine
