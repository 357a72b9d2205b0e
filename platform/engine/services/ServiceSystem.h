#pragma once
// The engine's services system: services made from a module name, each with a script context of its
// own on a pool of worker threads; calls on one service run one at a time in the order they were made.
// Calls back into the frame's context go through an agent and run on the frame's thread, only where the
// frame lets them in: a settle (once per engine frame), a paused frame context, or a frame waiting for
// a service's answer. A batch of such deliveries starts only once every service is idle or waiting on
// the frame, and runs sorted by the context that made each call and then by its order there, so what
// the frame sees does not depend on how the worker threads were scheduled.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using AgentHandle = uint64_t;

namespace services_detail {
struct Core;
struct Context;
struct Delivery;
}  // namespace services_detail

// The answer of a call made through an agent.
class AgentReply {
  public:
    AgentReply() = default;
    // True once the frame has run the call (or dropped it).
    bool done() const;
    // The call's result; waits for it. On the frame's thread deliveries run meanwhile; a worker waiting
    // here counts as idle. Empty when the call was dropped.
    std::any get() const;

  private:
    friend class Agent;
    explicit AgentReply(std::shared_ptr<services_detail::Delivery> d) : delivery_(std::move(d)) {}
    std::shared_ptr<services_detail::Delivery> delivery_;
};

// Addresses the frame's context from any context: a call through it is queued for the frame's thread.
class Agent {
  public:
    Agent() = default;
    AgentHandle handle() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }
    // Queues `fn`; dropped (an empty answer) once the agent is closed or the system is gone.
    AgentReply call(std::function<std::any()> fn) const;
    // The same as the system's closeAgent for this agent.
    void close() const;

  private:
    friend class ServiceSystem;
    Agent(std::weak_ptr<services_detail::Core> core, AgentHandle handle)
        : core_(std::move(core)), handle_(handle) {}
    std::weak_ptr<services_detail::Core> core_;
    AgentHandle handle_ = 0;
};

// A frame context that pause() holds until resume().
class PausedContext {
  public:
    bool resumed() const;

  private:
    friend class ServiceSystem;
    std::weak_ptr<services_detail::Core> core_;
    bool resumed_ = false;  // guarded by the system's lock
};

class ServiceSystem {
  public:
    static constexpr int kDefaultWorkerThreads = 4;

    ServiceSystem();
    // Stops the workers; calls still queued are dropped.
    ~ServiceSystem();
    ServiceSystem(const ServiceSystem&) = delete;
    ServiceSystem& operator=(const ServiceSystem&) = delete;

    // The worker thread count the system reports, set before the first service is made. With 0 the
    // services still run, on one thread.
    void setWorkerThreadCount(int count);
    int workerThreadCount() const;

    // The agent of a frame context, under the handle the engine gave that context.
    Agent agent(AgentHandle handle);
    // Drops the calls still queued through the agent and every later one.
    void closeAgent(AgentHandle handle);

    // Module names of the services made, in order.
    std::vector<std::string> moduleNames() const;

    // The frame's context, for pausing it.
    std::shared_ptr<PausedContext> currentContext();
    // Holds the frame's context until resume(), running deliveries meanwhile. False, without waiting,
    // once nothing is left that could resume it (every service idle and nothing to deliver).
    bool pause(const std::shared_ptr<PausedContext>& context);
    void resume(const std::shared_ptr<PausedContext>& context);

    // Waits until every service is idle, running every delivery, until nothing is left; the number run.
    size_t settle();

    // Deliveries queued and not yet run; deliveries run so far.
    size_t pendingDeliveries() const;
    size_t deliveredCount() const;

    // Full collections of the calling service's context; counted per service.
    static void collectGarbage();

    const std::shared_ptr<services_detail::Core>& core() const { return core_; }

  private:
    std::shared_ptr<services_detail::Core> core_;
};

namespace services_detail {

// A new service context of the system for `moduleName`.
std::shared_ptr<Context> newContext(const std::shared_ptr<Core>& core, const std::string& moduleName);
// Queues a call on the context; dropped when the system is gone.
void post(const std::shared_ptr<Context>& context, std::function<void()> call);
// Runs `update` under the system's lock and wakes every waiter.
void publish(const std::weak_ptr<Core>& core, const std::function<void()>& update);
// Waits until `ready` (read under the lock) holds; on the frame's thread deliveries run meanwhile.
// False when it never can.
bool await(const std::weak_ptr<Core>& core, const std::function<bool()>& ready);
std::weak_ptr<Core> coreOf(const Context& context);
int garbageCollections(const Context& context);
const std::string& moduleName(const Context& context);

}  // namespace services_detail

}  // namespace engine
