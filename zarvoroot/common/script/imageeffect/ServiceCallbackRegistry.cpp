/*
 * Keeps callables in a list and runs them by their position, counted from 1. RegisterCallback
 * gives out an agent that points back at this registry, and calls made through it arrive at
 * CallbackFunction.
 */
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoroot {

ServiceCallbackRegistry::ServiceCallbackRegistry(engine::AgentHandle agent)
    : agent_(engine::World::current().services().agent(agent)) {}

ServiceCallbackRegistry::~ServiceCallbackRegistry() {
    // Queued calls hold a bare pointer to this registry, so the agent is closed before the list
    // goes away.
    agent_.close();
}

void ServiceCallbackRegistry::Initialize() {
    servicecallbacks.clear();
}

std::pair<CallbackAgent, int64_t> ServiceCallbackRegistry::RegisterCallback(ServiceCallback func) {
    // Taken before the move below, which would leave func without its kinds.
    std::shared_ptr<const ServiceArgKinds> kinds = func.kinds();
    servicecallbacks.push_back(std::move(func));
    // The size after the append is the index: the first callable gets 1 and sits at element 0.
    const auto index = static_cast<int64_t>(servicecallbacks.size());
    return {CallbackAgent(agent_, this, index, std::move(kinds)), index};
}

std::any ServiceCallbackRegistry::CallbackFunction(int64_t index, ServiceArgs args) {
    if (index < 1 || index > static_cast<int64_t>(servicecallbacks.size())) {
        ERROR("CallbackFunction: no callback at index " + std::to_string(index));
        return {};
    }
    if (!servicecallbacks[index - 1]) {
        ERROR("CallbackFunction: the callable at index " + std::to_string(index) + " is empty");
        return {};
    }
    _COROUTINES_ON();
    // A copy: the callable may register further callables while it runs.
    ServiceCallback func = servicecallbacks[index - 1];
    std::any result = func(std::move(args));
    _COROUTINES_OFF();
    return result;
}

}  // namespace zarvoroot
