#pragma once
// A handle on one service: its own instance of a module, run on a worker context of the services
// system. Calls through the handle run on that context one at a time, in the order they were made.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/services/ServiceSystem.h"

namespace engine {

// How a call on a service answers, possibly after later calls of the service have run (its own
// context pauses on it meanwhile). The first answer counts; a reply dropped unanswered answers nothing.
template <class R>
class Reply {
  public:
    void operator()(R value) const { holder_->answer(std::optional<R>(std::move(value))); }
    void none() const { holder_->answer(std::nullopt); }
    // The answer once given (itself empty for nothing); read on the answering context.
    std::optional<std::optional<R>> answer() const {
        if (!holder_->state->done) return std::nullopt;
        return holder_->state->value;
    }

  private:
    template <class M>
    friend class Service;
    struct State {
        std::optional<R> value;
        bool done = false;  // guarded by the system's lock
    };
    struct Holder {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::weak_ptr<services_detail::Core> core;
        void answer(std::optional<R> v) {
            services_detail::publish(core, [&] {
                if (state->done) return;
                state->value = std::move(v);
                state->done = true;
            });
        }
        ~Holder() { answer(std::nullopt); }
    };
    std::shared_ptr<Holder> holder_ = std::make_shared<Holder>();
};

template <class M>
class Service {
  public:
    template <class... Args>
    Service(ServiceSystem& system, const std::string& moduleName, Args&&... args)
        : context_(services_detail::newContext(system.core(), moduleName)),
          module_(std::make_shared<M>(std::forward<Args>(args)...)) {}

    // Queued; returns at once.
    void post(std::function<void(M&)> fn) const {
        services_detail::post(context_, [m = module_, fn = std::move(fn)] { fn(*m); });
    }

    // Queued; the caller waits for the answer, which the call may give later through its Reply.
    // Nothing when no answer can come.
    template <class R>
    std::optional<R> ask(std::function<void(M&, Reply<R>)> fn) const {
        Reply<R> reply;
        reply.holder_->core = services_detail::coreOf(*context_);
        auto state = reply.holder_->state;
        services_detail::post(context_, [m = module_, fn = std::move(fn), reply]() mutable {
            fn(*m, reply);
            reply.holder_.reset();  // the call's own copy goes now, not when the queue is cleared
        });
        reply.holder_.reset();
        if (!services_detail::await(services_detail::coreOf(*context_), [&] { return state->done; }))
            return std::nullopt;
        return std::move(state->value);
    }

    // Queued; the caller waits for its result.
    template <class R>
    std::optional<R> call(std::function<R(M&)> fn) const {
        return ask<R>([fn = std::move(fn)](M& m, Reply<R> reply) { reply(fn(m)); });
    }

    const std::string& moduleName() const { return services_detail::moduleName(*context_); }
    int garbageCollections() const { return services_detail::garbageCollections(*context_); }

  private:
    std::shared_ptr<services_detail::Context> context_;
    std::shared_ptr<M> module_;
};

}  // namespace engine
