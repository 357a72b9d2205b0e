#pragma once
// The effect entry frame's service-callback registry: code in the frame's context registers a callable
// and hands the agent and index it gets to a service; the service calls CallbackFunction through the
// agent, and the engine runs the callable in the frame's context, in the order the service called.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/services/ServiceSystem.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

// What a service hands back, in its order.
using ServiceArgs = std::vector<std::any>;
// The kinds of the arguments a callable takes, in order.
using ServiceArgKinds = std::vector<std::type_index>;

// A registered callable: the service's arguments in, its first result out (empty for none). It is
// handed the arguments to keep, so that what a service sends reaches the callable without a copy. One
// made by serviceCallback also knows the kinds of the arguments it takes, so that a service's call can
// be checked against them before it is queued.
class ServiceCallback {
  public:
    using Call = std::function<std::any(ServiceArgs)>;

    ServiceCallback() = default;
    // A callable over the arguments as they come, of kinds it checks itself.
    template <class F>
    requires std::is_invocable_r_v<std::any, F&, ServiceArgs> &&
        (!std::is_same_v<std::decay_t<F>, ServiceCallback>)ServiceCallback(F call)
        : call_(std::move(call)) {}
    ServiceCallback(Call call, ServiceArgKinds kinds)
        : call_(std::move(call)), kinds_(std::make_shared<const ServiceArgKinds>(std::move(kinds))) {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    std::any operator()(ServiceArgs args) const { return call_(std::move(args)); }
    // Nothing when the kinds are not known.
    const std::shared_ptr<const ServiceArgKinds>& kinds() const { return kinds_; }

  private:
    Call call_;
    std::shared_ptr<const ServiceArgKinds> kinds_;
};

class ServiceCallbackRegistry;

// The frame's agent as services hold it, with what it knows of the callable registered with it.
class CallbackAgent {
  public:
    CallbackAgent() = default;
    CallbackAgent(engine::Agent agent, ServiceCallbackRegistry* registry, int64_t index = 0,
                  std::shared_ptr<const ServiceArgKinds> kinds = nullptr)
        : agent_(std::move(agent)), registry_(registry), index_(index), kinds_(std::move(kinds)) {}

    engine::AgentHandle handle() const { return agent_.handle(); }
    explicit operator bool() const { return registry_ != nullptr; }

    // Queues CallbackFunction(index, args...) for the frame's context; the reply holds the callable's
    // first result once it has run. Callable from any context. For the index this agent was handed out
    // with, arguments of other kinds than its callable takes are logged here and nothing is queued.
    template <class... Args>
    engine::AgentReply CallbackFunction(int64_t index, Args&&... args) const;

  private:
    template <class... Args>
    bool takes(int64_t index) const;

    engine::Agent agent_;
    ServiceCallbackRegistry* registry_ = nullptr;
    int64_t index_ = 0;
    std::shared_ptr<const ServiceArgKinds> kinds_;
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
    // Appends the callable; the frame's agent and the callable's index, counted from 1. An empty
    // callable takes its index too, and is refused with an ERROR line when it is called.
    std::pair<CallbackAgent, int64_t> RegisterCallback(ServiceCallback func);
    // Runs the callable at `index` with the arguments, which it takes over, and returns its first
    // result. An index never handed out, or one whose callable is empty, is logged and nothing is called.
    std::any CallbackFunction(int64_t index, ServiceArgs args = {});

    size_t size() const { return servicecallbacks.size(); }

  private:
    engine::Agent agent_;
    std::vector<ServiceCallback> servicecallbacks;
};

template <class... Args>
bool CallbackAgent::takes(int64_t index) const {
    if (!kinds_ || index != index_) return true;
    const ServiceArgKinds given{std::type_index(typeid(std::decay_t<Args>))...};
    if (given == *kinds_) return true;
    ERROR("CallbackFunction: arguments of other kinds than callback " + std::to_string(index) + " takes");
    return false;
}

namespace service_callback_detail {
// The arguments moved into a list: a braced list would copy each of them once more.
template <class... Args>
ServiceArgs pack(Args&&... args) {
    ServiceArgs packed;
    packed.reserve(sizeof...(Args));
    (packed.emplace_back(std::decay_t<Args>(std::forward<Args>(args))), ...);
    return packed;
}
}  // namespace service_callback_detail

template <class... Args>
engine::AgentReply CallbackAgent::CallbackFunction(int64_t index, Args&&... args) const {
    if (!registry_ || !takes<Args...>(index)) return {};
    // The engine runs a queued call once: the arguments move on into the callable.
    return agent_.call([registry = registry_, index,
                        packed = service_callback_detail::pack(std::forward<Args>(args)...)]() mutable {
        return registry->CallbackFunction(index, std::move(packed));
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

// A callable takes each of a service's arguments by value (it takes the argument over) or by const
// reference, of a kind that can be copied.
template <class A>
inline constexpr bool kTakesCopies = (!std::is_reference_v<A> ||
                                      (std::is_lvalue_reference_v<A> &&
                                       std::is_const_v<std::remove_reference_t<A>>)) &&
                                     std::is_copy_constructible_v<std::remove_cvref_t<A>>;

// The argument for a parameter of kind A: moved into a by-value one, seen by a const reference.
template <class A>
decltype(auto) handOver(std::any& arg) {
    std::decay_t<A>& value = *std::any_cast<std::decay_t<A>>(&arg);
    if constexpr (std::is_reference_v<A>)
        return static_cast<const std::decay_t<A>&>(value);
    else
        return std::move(value);
}

template <class R, class... A>
ServiceCallback wrap(std::function<R(A...)> fn) {
    static_assert((kTakesCopies<A> && ...),
                  "a service callback takes its arguments by value or by const reference, of copyable kinds");
    if (!fn) return {};
    ServiceCallback::Call call = [fn = std::move(fn)](ServiceArgs args) -> std::any {
        return [&]<size_t... I>(std::index_sequence<I...>)->std::any {
            if (args.size() != sizeof...(A) ||
                !((std::any_cast<std::decay_t<A>>(&args[I]) != nullptr) && ...)) {
                ERROR("service callback called with arguments of other kinds");
                return {};
            }
            if constexpr (std::is_void_v<R>) {
                fn(handOver<A>(args[I])...);
                return {};
            } else {
                return firstResult(fn(handOver<A>(args[I])...));
            }
        }
        (std::index_sequence_for<A...>{});
    };
    return ServiceCallback(std::move(call), ServiceArgKinds{std::type_index(typeid(std::decay_t<A>))...});
}

}  // namespace service_callback_detail

// A registrable callable from a typed one: the service's arguments must be of the parameters' kinds
// (otherwise an ERROR line and nothing is called, when the service calls through the agent of its
// registration and again when the call runs); of a result that is a tuple or pair only the first
// element goes back. Parameters that no service argument could fill do not compile; an empty function
// gives an empty callable, which the registry refuses when it is called.
template <class F>
ServiceCallback serviceCallback(F f) {
    return service_callback_detail::wrap(std::function(std::move(f)));
}

}  // namespace zarvoroot
