#pragma once
// The effect entry frame's service-callback registry: code in the frame's context registers a callable
// and hands the agent and index it gets to a service; the service calls CallbackFunction through the
// agent, and the engine runs the callable in the frame's context, in the order the service called.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/services/ServiceSystem.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

// What a service hands back, in its order.
using ServiceArgs = std::vector<std::any>;
// A registered callable: the service's arguments in, its first result out (empty for none).
using ServiceCallback = std::function<std::any(const ServiceArgs&)>;

class ServiceCallbackRegistry;

// The frame's agent as services hold it.
class CallbackAgent {
  public:
    CallbackAgent() = default;
    CallbackAgent(engine::Agent agent, ServiceCallbackRegistry* registry)
        : agent_(std::move(agent)), registry_(registry) {}

    engine::AgentHandle handle() const { return agent_.handle(); }
    explicit operator bool() const { return registry_ != nullptr; }

    // Queues CallbackFunction(index, args...) for the frame's context; the reply holds the callable's
    // first result once it has run. Callable from any context.
    template <class... Args>
    engine::AgentReply CallbackFunction(int64_t index, Args&&... args) const;

  private:
    engine::Agent agent_;
    ServiceCallbackRegistry* registry_ = nullptr;
};

class ServiceCallbackRegistry {
  public:
    // `agent` is the handle the engine gave the frame; the current world's services deliver to it.
    explicit ServiceCallbackRegistry(engine::AgentHandle agent);
    // Calls still queued for the frame are dropped.
    ~ServiceCallbackRegistry();
    ServiceCallbackRegistry(const ServiceCallbackRegistry&) = delete;
    ServiceCallbackRegistry& operator=(const ServiceCallbackRegistry&) = delete;

    // The frame's Initialize: the list starts again, empty.
    void Initialize();
    // Appends the callable; the frame's agent and the callable's index, counted from 1.
    std::pair<CallbackAgent, int64_t> RegisterCallback(ServiceCallback func);
    // Runs the callable at `index` with the arguments and returns its first result. An index never
    // handed out is logged and nothing is called.
    std::any CallbackFunction(int64_t index, const ServiceArgs& args = {});

    size_t size() const { return servicecallbacks.size(); }

  private:
    engine::Agent agent_;
    std::vector<ServiceCallback> servicecallbacks;
};

template <class... Args>
engine::AgentReply CallbackAgent::CallbackFunction(int64_t index, Args&&... args) const {
    if (!registry_) return {};
    return agent_.call([registry = registry_, index,
                        packed = ServiceArgs{std::any(std::decay_t<Args>(std::forward<Args>(args)))...}] {
        return registry->CallbackFunction(index, packed);
    });
}

namespace service_callback_detail {

template <class T>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};
template <class A, class B>
struct IsTuple<std::pair<A, B>> : std::true_type {};

template <class R>
std::any firstResult(R&& r) {
    using V = std::decay_t<R>;
    if constexpr (IsTuple<V>::value) {
        if constexpr (std::tuple_size_v<V> == 0)
            return {};
        else
            return std::any(std::get<0>(std::forward<R>(r)));
    } else {
        return std::any(std::forward<R>(r));
    }
}

template <class R, class... A>
ServiceCallback wrap(std::function<R(A...)> fn) {
    return [fn = std::move(fn)](const ServiceArgs& args) -> std::any {
        return [&]<size_t... I>(std::index_sequence<I...>)->std::any {
            if (args.size() != sizeof...(A) ||
                !((std::any_cast<std::decay_t<A>>(&args[I]) != nullptr) && ...)) {
                ERROR("service callback called with arguments of other kinds");
                return {};
            }
            if constexpr (std::is_void_v<R>) {
                fn(*std::any_cast<std::decay_t<A>>(&args[I])...);
                return {};
            } else {
                return firstResult(fn(*std::any_cast<std::decay_t<A>>(&args[I])...));
            }
        }
        (std::index_sequence_for<A...>{});
    };
}

}  // namespace service_callback_detail

// A registrable callable from a typed one: the service's arguments must be of the parameters' kinds
// (otherwise an ERROR line and nothing is called); of a result that is a tuple or pair only the first
// element goes back.
template <class F>
ServiceCallback serviceCallback(F f) {
    return service_callback_detail::wrap(std::function(std::move(f)));
}

}  // namespace zarvoroot
