/*
 * Tests a registry that hands out indices for callables and runs them by index, both directly and
 * from service workers through a CallbackAgent. A registration returns the agent with the index; a
 * worker calls the agent, its arguments are checked against the registered kinds, and the queued
 * call runs on the frame's thread during world.step. The result goes back through the AgentReply
 * that the worker keeps. Calls that cannot run are logged as errors, and calls whose registry is
 * gone are dropped.
 */
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/services/Service.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoroot {
namespace {

class ServiceCallbackRegistryTest : public ::testing::Test {
  protected:
    engine::World world;
    // Declared after the world, as its agent comes from there; it is also destroyed before the
    // world.
    ServiceCallbackRegistry registry{world.newAgent()};
};

TEST_F(ServiceCallbackRegistryTest, IndicesCountFromOneAndEveryRegistrationGetsItsOwn) {
    int calls = 0;
    ServiceCallback f = serviceCallback([&] { ++calls; });
    // Registering the same callable twice gives two indices that both run it, so calls ends at 2.
    auto [agent1, index1] = registry.RegisterCallback(f);
    auto [agent2, index2] = registry.RegisterCallback(f);
    EXPECT_EQ(index1, 1);
    EXPECT_EQ(index2, 2);
    EXPECT_EQ(agent1.handle(), agent2.handle());
    registry.CallbackFunction(index1);
    registry.CallbackFunction(index2);
    EXPECT_EQ(calls, 2);
    // Initialize forgets the registrations and starts the count again. An index from before must
    // not be used afterwards, as 1 would then mean another callable.
    registry.Initialize();
    EXPECT_EQ(registry.size(), 0u);
    EXPECT_EQ(registry.RegisterCallback(f).second, 1);
}

TEST_F(ServiceCallbackRegistryTest, OnlyTheFirstResultGoesBack) {
    auto index =
        registry
            .RegisterCallback(serviceCallback([](int a) { return std::make_tuple(a * 2, std::string("x")); }))
            .second;
    // The callable returns the tuple (42, "x"), but the any holds the int 42 itself and not a
    // tuple.
    std::any r = registry.CallbackFunction(index, {std::any(21)});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(std::any_cast<int>(r), 42);
    // A callable that returns void gives back an any without a value.
    auto none = registry.RegisterCallback(serviceCallback([] {})).second;
    EXPECT_FALSE(registry.CallbackFunction(none).has_value());
}

TEST_F(ServiceCallbackRegistryTest, UnknownIndicesAndArgumentsOfOtherKindsAreLoggedAndCallNothing) {
    int calls = 0;
    auto index = registry.RegisterCallback(serviceCallback([&](int, std::string) { ++calls; })).second;
    struct Case {
        int64_t index;
        ServiceArgs args;
        const char* line;
    };
    // One index is in use, so 0, 2 and -1 lie outside the range. The last two rows use the valid
    // index, once with an argument missing and once with an int where a string is taken.
    for (const Case& c :
         {Case{0, {}, "no callback at index 0"}, Case{2, {}, "no callback at index 2"},
          Case{-1, {}, "no callback at index -1"}, Case{index, {std::any(1)}, "arguments of other kinds"},
          Case{index, {std::any(1), std::any(2)}, "arguments of other kinds"}}) {
        // Cleared for each case, because two rows expect the same text and the line of the first
        // would satisfy the second.
        world.log().clear();
        EXPECT_FALSE(registry.CallbackFunction(c.index, c.args).has_value());
        EXPECT_TRUE(world.log().contains(c.line, engine::LogLevel::Error)) << c.line;
    }
    // The first call with fitting arguments; a count of 1 after it shows that the five refused
    // calls never ran the callable.
    registry.CallbackFunction(index, {std::any(1), std::any(std::string("a"))});
    EXPECT_EQ(calls, 1);
}

TEST_F(ServiceCallbackRegistryTest, TheDebuggerFollowsEachCall) {
    world.setPlatform(engine::Platform::Windows);
    // The switch and the counters are global, so the test sets them up here and puts them back at
    // its end.
    _DEBUG = true;
    zarvodebug::reset();
    auto index = registry
                     .RegisterCallback(serviceCallback([] {
                         // Checked from inside the callable: following is switched on before it
                         // runs and off after it has returned.
                         EXPECT_EQ(zarvodebug::state().followOn, 1);
                         EXPECT_EQ(zarvodebug::state().followOff, 0);
                     }))
                     .second;
    registry.CallbackFunction(index);
    EXPECT_EQ(zarvodebug::state().followOff, 1);
    _DEBUG = false;
    zarvodebug::reset();
}

// What a service argument can fill, decided where the callable is made into a registrable one.
static_assert(service_callback_detail::kTakesCopies<int> &&
              service_callback_detail::kTakesCopies<const std::string&>);
// std::any holds copyable types only, so a unique_ptr cannot travel as an argument. The two
// reference kinds are refused as well, although const std::string& is accepted.
static_assert(!service_callback_detail::kTakesCopies<int&> &&
              !service_callback_detail::kTakesCopies<std::string&&> &&
              !service_callback_detail::kTakesCopies<std::unique_ptr<int>>);

TEST_F(ServiceCallbackRegistryTest, AnEmptyCallableTakesItsIndexAndIsRefusedWhenCalled) {
    int calls = 0;
    EXPECT_EQ(registry.RegisterCallback(serviceCallback([&] { ++calls; })).second, 1);
    // Three kinds of emptiness are registered: a default ServiceCallback, an empty std::function
    // and a null function pointer. They still use up the indices 2, 3 and 4, which is why the
    // callable after them gets 5.
    const std::function<void(int)> none;
    void (*nothing)(int) = nullptr;
    std::vector<std::pair<CallbackAgent, int64_t>> empties;
    for (ServiceCallback empty : {ServiceCallback{}, serviceCallback(none), serviceCallback(nothing)})
        empties.push_back(registry.RegisterCallback(std::move(empty)));
    auto [agent, last] = registry.RegisterCallback(serviceCallback([&] { ++calls; }));
    EXPECT_EQ(last, 5);

    for (int64_t expected = 2; const auto& [emptyAgent, index] : empties) {
        EXPECT_EQ(index, expected++);
        EXPECT_EQ(emptyAgent.handle(), agent.handle());
        world.log().clear();
        EXPECT_FALSE(registry.CallbackFunction(index).has_value());
        EXPECT_TRUE(world.log().contains("the callable at index " + std::to_string(index) + " is empty",
                                         engine::LogLevel::Error));
    }
    // Through the agent too: the call reaches the frame and is refused there.
    world.log().clear();
    empties[0].first.CallbackFunction(empties[0].second);
    world.step(0.016);
    EXPECT_TRUE(world.log().contains("the callable at index 2 is empty", engine::LogLevel::Error));

    registry.CallbackFunction(1);
    registry.CallbackFunction(last);
    EXPECT_EQ(calls, 2);
}

// A worker that hands back the kinds it was written with.
struct Sender {
    // Arguments keep the type they were written with: a literal "b" travels as const char* and a 1
    // as int, with no conversion to what the callable takes.
    template <class... Args>
    void send(const CallbackAgent& agent, int64_t index, Args... args) {
        replies.push_back(agent.CallbackFunction(index, args...));
    }
    std::vector<engine::AgentReply> replies;
};

TEST_F(ServiceCallbackRegistryTest,
       AServicesArgumentsAreCheckedAgainstTheRegisteredKindsBeforeTheyAreQueued) {
    std::vector<std::string> got;
    auto [agent, index] = registry.RegisterCallback(serviceCallback(
        [&](int64_t frame, const std::string& tex) { got.push_back(std::to_string(frame) + tex); }));
    engine::Service<Sender> sender(world.services(), "test.sender");
    // An int where an int64_t is taken, and a text literal where a string is.
    sender.call<bool>([agent = agent, index = index](Sender& s) {
        // No conversion is tried: int is not int64_t, const char* is not std::string, and the
        // third call lacks an argument. That makes the three errors counted below.
        s.send(agent, index, 1, std::string("a"));
        s.send(agent, index, int64_t{2}, "b");
        s.send(agent, index, int64_t{3});
        return true;
    });
    // Refused in the service's context, before anything reached the frame.
    int refused = 0;
    for (const auto& l : world.log().lines())
        refused += l.level == engine::LogLevel::Error &&
                   l.text.find("arguments of other kinds than callback 1 takes") != std::string::npos;
    EXPECT_EQ(refused, 3);
    sender.call<bool>([agent = agent, index = index](Sender& s) {
        // Both kinds are exact this time, so after the step got holds 4d and nothing from the
        // refused calls.
        s.send(agent, index, int64_t{4}, std::string("d"));
        return true;
    });
    world.step(0.016);
    EXPECT_EQ(got, std::vector<std::string>{"4d"});
    // A callable over the raw arguments has no kinds to check against: the call runs and checks itself.
    int raw = 0;
    // Registered without the serviceCallback wrapper, so it receives the int and the const char*
    // as they were sent; raw adds up the number of arguments, which is 2.
    auto [rawAgent, rawIndex] = registry.RegisterCallback([&](const ServiceArgs& args) -> std::any {
        raw += static_cast<int>(args.size());
        return {};
    });
    sender.call<bool>([rawAgent = rawAgent, rawIndex = rawIndex](Sender& s) {
        s.send(rawAgent, rawIndex, 1, "x");
        return true;
    });
    world.step(0.016);
    EXPECT_EQ(raw, 2);
}

// The texture-load shape of the protocol: a worker hands frames back through the agent, they arrive on
// the frame's thread in the order the worker made them, and the callable's result goes back.
struct Loader {
    void load(const CallbackAgent& agent, int64_t index, int frames) {
        // The replies are kept in the worker, because their results exist only once the frame has
        // run the calls.
        for (int f = 1; f <= frames; ++f)
            replies.push_back(agent.CallbackFunction(index, f, 1, "tex" + std::to_string(f)));
    }
    std::vector<engine::AgentReply> replies;
};

TEST_F(ServiceCallbackRegistryTest, AServiceCallsBackThroughTheAgentInItsOrder) {
    std::vector<std::string> got;
    std::vector<std::thread::id> threads;
    auto [agent, index] =
        registry.RegisterCallback(serviceCallback([&](int frame, int channel, std::string tex) {
            got.push_back(std::to_string(frame) + "/" + std::to_string(channel) + "/" + tex);
            threads.push_back(std::this_thread::get_id());
            return true;
        }));
    engine::Service<Loader> loader(world.services(), "test.loader");
    // post gives no answer to wait for, so the single step below has to take in the worker's 20
    // calls and run them.
    loader.post([agent = agent, index = index](Loader& l) { l.load(agent, index, 20); });
    world.step(0.016);
    ASSERT_EQ(got.size(), 20u);
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(got[f - 1], std::to_string(f) + "/1/tex" + std::to_string(f));
    // The test's own thread calls world.step, so the callables must have run on it and not on the
    // loader's thread.
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    // The replies belong to the worker and are read through the service. This comes after the
    // step, when the callables have returned their true.
    auto answers = loader.call<std::vector<bool>>([](Loader& l) {
        std::vector<bool> a;
        for (auto& r : l.replies) a.push_back(std::any_cast<bool>(r.get()));
        return a;
    });
    EXPECT_EQ(*answers, std::vector<bool>(20, true));
}

// A value that counts the copies made of it; moving it copies nothing.
struct Counted {
    int* copies = nullptr;
    std::vector<int> payload;
    // A vector that was moved from is empty, so seeing 1000 elements in the callable tells that
    // the value itself arrived.
    explicit Counted(int* c) : copies(c), payload(1000, 7) {}
    Counted(const Counted& o) : copies(o.copies), payload(o.payload) { ++*copies; }
    Counted(Counted&&) = default;
    // With copy assignment deleted, the counting constructor is the one way to copy a Counted.
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = default;
};

// What a service sends away reaches the callable without a copy, whether the callable takes it by value
// (it takes the sent value over) or by const reference; what a service keeps is copied once, as it must.
TEST_F(ServiceCallbackRegistryTest, WhatAServiceSendsAwayReachesTheCallableWithoutACopy) {
    int copies = 0;
    std::vector<size_t> seen;
    auto byValue =
        registry.RegisterCallback(serviceCallback([&](Counted c) { seen.push_back(c.payload.size()); }));
    auto byReference = registry.RegisterCallback(
        serviceCallback([&](const Counted& c) { seen.push_back(c.payload.size()); }));
    struct Case {
        std::pair<CallbackAgent, int64_t> callback;
        bool sendAway;
        int copies;
    } cases[] = {{byValue, true, 0}, {byReference, true, 0}, {byValue, false, 1}, {byReference, false, 1}};
    engine::Service<Loader> service(world.services(), "test.sender");
    for (const Case& c : cases) {
        // The lambdas write to these two in all four cases, so both start afresh each time.
        copies = 0;
        seen.clear();
        service.call<bool>([&, c](Loader&) {
            // The value dies with this lambda, before the step runs the callable. The queued call
            // therefore has to own its argument, either by taking it over or through the one copy.
            Counted value(&copies);
            if (c.sendAway)
                c.callback.first.CallbackFunction(c.callback.second, std::move(value));
            else
                c.callback.first.CallbackFunction(c.callback.second, value);
            return true;
        });
        world.step(0.016);
        EXPECT_EQ(seen, std::vector<size_t>{1000}) << c.callback.second << " " << c.sendAway;
        EXPECT_EQ(copies, c.copies) << c.callback.second << " " << c.sendAway;
    }
}

TEST_F(ServiceCallbackRegistryTest, CallsQueuedForAGoneRegistryAreDropped) {
    int calls = 0;
    // Held by pointer so that the registry can end while its call is still waiting.
    auto registryGone = std::make_unique<ServiceCallbackRegistry>(world.newAgent());
    auto [agent, index] = registryGone->RegisterCallback(serviceCallback([&] { ++calls; }));
    engine::Service<Loader> loader(world.services(), "test.loader");
    // Waiting for the answer makes sure that the agent has been called before the registry is
    // destroyed below; with post the order would be open.
    loader.call<bool>([agent = agent, index = index](Loader&) {
        agent.CallbackFunction(index);
        return true;
    });
    registryGone.reset();
    world.step(0.016);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace zarvoroot
