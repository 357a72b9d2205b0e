/*
 * Runs modules on service threads and checks how their calls and the frame's thread meet. Work
 * goes to a service through post, call or ask and runs on its module in order; a service reaches
 * back through the frame agent, whose deliveries wait until the frame's thread settles, steps,
 * pauses or waits for an answer. The tests follow both directions, including waits that must end
 * without an answer, a closed agent, garbage collection counts and the number of workers.
 */
#include "platform/engine/services/ServiceSystem.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/services/Service.h"

namespace engine {
namespace {

// A module that records what it was asked, on its own context.
struct Recorder {
    std::vector<int> seen;
    std::vector<std::thread::id> threads;
    // Holds a reply beyond the call that received it, so that a later call can answer or nobody
    // does.
    std::optional<Reply<int>> pending;
};

class ServiceSystemTest : public ::testing::Test {
  protected:
    World world;
    ServiceSystem& services = world.services();
    // Calls made through this agent are delivered on the thread that runs the test. It is
    // initialised from services, which must therefore be declared before it.
    Agent frame = services.agent(world.newAgent());
};

TEST_F(ServiceSystemTest, CallsOfOneServiceRunInOrderOnAWorker) {
    Service<Recorder> s(services, "test.recorder");
    for (int i = 1; i <= 50; ++i)
        s.post([i](Recorder& r) {
            r.seen.push_back(i);
            r.threads.push_back(std::this_thread::get_id());
        });
    // The call queues behind the fifty posts, so its answer holds all of their entries. The vector
    // is returned by value and is read here apart from the module.
    std::optional<std::vector<int>> seen = s.call<std::vector<int>>([](Recorder& r) { return r.seen; });
    ASSERT_TRUE(seen);
    std::vector<int> expected;
    for (int i = 1; i <= 50; ++i) expected.push_back(i);
    EXPECT_EQ(*seen, expected);
    auto threads = s.call<std::vector<std::thread::id>>([](Recorder& r) { return r.threads; });
    for (auto id : *threads) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(services.moduleNames(), std::vector<std::string>{"test.recorder"});
    EXPECT_EQ(s.moduleName(), "test.recorder");
}

// Deliveries run on the frame's thread, at the next settle, sorted by the service that made them and
// then in that service's order, whichever worker finished first.
TEST_F(ServiceSystemTest, DeliveriesRunOnTheFrameInServiceOrder) {
    // The first service blocks until the second has finished, so the two need a worker each. The
    // count is set before a service exists because later changes have no effect.
    services.setWorkerThreadCount(2);
    Service<Recorder> first(services, "test.first");
    Service<Recorder> second(services, "test.second");
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    // The callables write to both vectors without a lock, because deliveries run on the frame's
    // thread alone; the loop at the end checks the thread ids.
    auto note = [&](std::string what) {
        return [&order, &threads, what] {
            order.push_back(what);
            threads.push_back(std::this_thread::get_id());
            return std::any();
        };
    };
    std::promise<void> secondDone;
    std::shared_future<void> secondDoneF = secondDone.get_future().share();
    // The first service makes its calls only after the second has made all of its own.
    first.post([&, secondDoneF](Recorder&) {
        secondDoneF.wait();
        frame.call(note("first 1"));
        frame.call(note("first 2"));
    });
    second.post([&](Recorder&) {
        frame.call(note("second 1"));
        frame.call(note("second 2"));
        secondDone.set_value();
    });
    // Settle waits for the services' work and returns the number of deliveries run, two from each
    // service.
    EXPECT_EQ(services.settle(), 4u);
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "first 2", "second 1", "second 2"}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(ServiceSystemTest, EveryFrameLetsDeliveriesIn) {
    Service<Recorder> s(services, "test.recorder");
    int arrived = 0;
    s.post([&](Recorder&) { frame.call([&] { return std::any(++arrived); }); });
    world.step(0.016);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(services.pendingDeliveries(), 0u);
    EXPECT_EQ(services.deliveredCount(), 1u);
}

TEST_F(ServiceSystemTest, APausedFrameRunsDeliveriesUntilResumed) {
    Service<Recorder> s(services, "test.recorder");
    auto context = services.currentContext();
    std::vector<int> reports;
    for (int i = 0; i < 3; ++i)
        s.post([&, i](Recorder&) {
            frame.call([&, i] {
                reports.push_back(i);
                // The third delivery resumes the context, so pause returns true with all three
                // reports made. The deliveries run inside pause, since nothing else here settles
                // the frame.
                if (reports.size() == 3) services.resume(context);
                return std::any();
            });
        });
    EXPECT_TRUE(services.pause(context));
    EXPECT_TRUE(context->resumed());
    EXPECT_EQ(reports, (std::vector<int>{0, 1, 2}));
}

TEST_F(ServiceSystemTest, APauseThatNothingCanEndReturnsAtOnce) {
    // No service has work that could resume the context, so pause returns false instead of
    // blocking.
    EXPECT_FALSE(services.pause(services.currentContext()));
    Service<Recorder> s(services, "test.recorder");
    s.post([](Recorder& r) { r.seen.push_back(1); });
    // The posted work makes no delivery and resumes nothing; once it has run, the pause must end
    // as well.
    EXPECT_FALSE(services.pause(services.currentContext()));
}

// A worker waiting for the frame's answer counts as idle, so the frame waiting for that worker runs it.
TEST_F(ServiceSystemTest, AServiceCanWaitForTheFramesAnswer) {
    Service<Recorder> s(services, "test.recorder");
    auto answer = s.call<int>([&](Recorder&) {
        // The get blocks the worker until the frame's thread, itself waiting in s.call, has run
        // the delivery; 41 comes back and the answer is 42.
        std::any a = frame.call([] { return std::any(41); }).get();
        return std::any_cast<int>(a) + 1;
    });
    EXPECT_EQ(answer, 42);
}

// A call can answer after later calls of its service have run, as a waiting context does.
TEST_F(ServiceSystemTest, ACallAnswersLaterThroughItsReply) {
    Service<Recorder> s(services, "test.recorder");
    auto answer = s.ask<int>([&](Recorder& r, Reply<int> reply) {
        // The reply is stored and this call ends without answering. Its delivery then posts a
        // second call to the same service, which answers 7 through the stored reply, while ask
        // still waits on the frame's thread.
        r.pending = reply;
        frame.call([&] {
            s.post([](Recorder& r) {
                r.seen.push_back(7);
                (*r.pending)(7);
            });
            return std::any();
        });
    });
    EXPECT_EQ(answer, 7);
}

TEST_F(ServiceSystemTest, AnAnswerThatCannotComeIsNothing) {
    Service<Recorder> s(services, "test.recorder");
    // The reply stays stored with no work left that could use it, so ask gives up and returns
    // nothing. The last call shows that the service still answers afterwards.
    EXPECT_FALSE(s.ask<int>([](Recorder& r, Reply<int> reply) { r.pending = reply; }));
    EXPECT_FALSE(s.ask<int>([](Recorder&, Reply<int>) {}));  // dropped unanswered
    EXPECT_EQ(s.call<int>([](Recorder&) { return 3; }), 3);
}

TEST_F(ServiceSystemTest, AClosedAgentDropsItsCalls) {
    Service<Recorder> s(services, "test.recorder");
    int ran = 0;
    AgentReply reply;
    // Waiting for this call makes sure that the delivery is queued before the agent is closed; the
    // delivery itself has not run yet, as the count of 0 at the end shows.
    s.call<bool>([&](Recorder&) {
        reply = frame.call([&] { return std::any(++ran); });
        return true;
    });
    frame.close();
    EXPECT_EQ(services.settle(), 0u);
    // The dropped delivery still completes its reply, with an empty value, so that whoever waits
    // on it is released. A call made after the close gets the same empty answer.
    EXPECT_TRUE(reply.done());
    EXPECT_FALSE(reply.get().has_value());
    EXPECT_FALSE(frame.call([&] { return std::any(++ran); }).get().has_value());
    EXPECT_EQ(ran, 0);
}

TEST_F(ServiceSystemTest, GarbageCollectionsAreCountedPerService) {
    Service<Recorder> a(services, "test.a");
    Service<Recorder> b(services, "test.b");
    a.call<bool>([](Recorder&) {
        // The function is static and names no service: a collection counts for the service whose
        // call is running, here test.a.
        ServiceSystem::collectGarbage();
        ServiceSystem::collectGarbage();
        return true;
    });
    EXPECT_EQ(a.garbageCollections(), 2);
    EXPECT_EQ(b.garbageCollections(), 0);
}

// Uses a service system of its own, without a World, so that the worker count can be read before a
// service is made.
TEST(ServiceSystemThreads, TheWorkerCountIsTheOneSetBeforeTheFirstService) {
    ServiceSystem services;
    EXPECT_EQ(services.workerThreadCount(), ServiceSystem::kDefaultWorkerThreads);
    services.setWorkerThreadCount(0);
    EXPECT_EQ(services.workerThreadCount(), 0);
    Service<Recorder> s(services, "test.recorder");
    EXPECT_EQ(s.call<int>([](Recorder&) { return 5; }), 5);  // still runs, on one thread
    services.setWorkerThreadCount(3);
    // The first service has fixed the count at 0, so the later request for 3 is ignored.
    EXPECT_EQ(services.workerThreadCount(), 0);
}

}  // namespace
}  // namespace engine
