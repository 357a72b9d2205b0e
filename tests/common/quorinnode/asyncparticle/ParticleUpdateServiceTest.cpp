/*
 * Checks that emitter updates queued on a ParticleUpdateService are spread over worker agents and
 * are complete when the frame's AsyncUpdate returns. Scheduled assigns an emitter to a worker and
 * records the choice in a map, and AsyncUpdate dispatches the lists, waits for the reports and
 * empties the map. The registry must be published in g_servicecallbacks and the worker thread
 * count set before Initialize, because both are needed to create the workers. Without workers,
 * Scheduled advances the emitter on the spot. The last test compares many threaded frames with
 * ages summed in a plain loop.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/ParticleUpdateService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/AsyncParticleNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/quorinnode.h"

namespace zarvoroot {
namespace {

// An effect frame's share of the mechanism: its registry published, the service initialised.
class ParticleUpdateServiceTest : public ::testing::Test {
  protected:
    // Initialize finds the registry through this global, so it has to be set before start runs; a
    // service initialised without it logs an error and gets no workers.
    void SetUp() override { g_servicecallbacks = &registry; }
    void TearDown() override {
        g_servicecallbacks = nullptr;
        g_particleupdateservice = nullptr;
    }
    // The thread count goes first because Initialize creates one worker per thread: start(3)
    // leaves workercount at 3.
    void start(int workers) {
        world.services().setWorkerThreadCount(workers);
        service.Initialize();
    }
    engine::ParticleEmitter* emitter() {
        return engine::createParticleEmitter(world, engine::EmitterKind::Cpu);
    }

    // Declaration order matters: the registry is built from an agent of the world, and members are
    // destroyed in reverse, so the service goes first and the world last.
    engine::World world;
    ServiceCallbackRegistry registry{world.newAgent()};
    ParticleUpdateService service;
};

TEST_F(ParticleUpdateServiceTest, EmittersArePlacedWithTheWorkersInRotationAcrossCycles) {
    start(3);
    EXPECT_EQ(service.workercount, 3);
    EXPECT_TRUE(world.log().contains("3", engine::LogLevel::Info));
    EXPECT_EQ(world.services().moduleNames(),
              std::vector<std::string>(3, "quorinutility.quorinnode.asyncparticle.particleupdateagent"));
    auto *a = emitter(), *b = emitter(), *c = emitter(), *d = emitter();
    // Worker numbers start at 1 and wrap after 3, so a, b, c and d get 1, 2, 3 and 1, which leaves
    // index at 2 for the next emitter.
    for (auto* e : {a, b, c, d}) service.Scheduled(e, 0.1);
    EXPECT_EQ(service.scheduled,
              (std::map<std::string, int>{{a->uuid(), 1}, {b->uuid(), 2}, {c->uuid(), 3}, {d->uuid(), 1}}));
    EXPECT_EQ(service.index, 2);
    service.AsyncUpdate();
    EXPECT_TRUE(service.scheduled.empty());
    // A dispatch empties the map but keeps the rotation, so a moves from worker 1 to 2 and b from
    // 2 to 3, and index wraps to 1.
    service.Scheduled(a, 0.1);
    service.Scheduled(b, 0.1);
    EXPECT_EQ(service.scheduled, (std::map<std::string, int>{{a->uuid(), 2}, {b->uuid(), 3}}));
    EXPECT_EQ(service.index, 1);
    service.AsyncUpdate();
    // Emitter a was queued in both cycles and d only in the first, hence 0.1 + 0.1 against 0.1.
    EXPECT_DOUBLE_EQ(a->age(), 0.2);
    EXPECT_DOUBLE_EQ(d->age(), 0.1);
}

TEST_F(ParticleUpdateServiceTest, ADispatchReturnsOnceEveryWorkerHasReported) {
    start(4);
    auto* e = emitter();
    service.Scheduled(e);  // one worker has work, three have empty lists
    service.Scheduled(e);  // the same worker again, in queue order
    // The map is keyed by the emitter's uuid, so a second request adds no entry; both spans still
    // run, as the update count of 2 shows.
    EXPECT_EQ(service.scheduled.size(), 1u);
    service.AsyncUpdate();
    // Workers with empty lists report too, so the count reaches the number of workers, not the
    // number of emitters queued.
    EXPECT_EQ(service.donecount, 4);
    EXPECT_FALSE(service.needupdate);
    EXPECT_EQ(e->updateCount(), 2);
    EXPECT_DOUBLE_EQ(e->age(), 2 * ParticleUpdateService::kDefaultSpan);
    EXPECT_EQ(world.services().pendingDeliveries(), 0u);
}

TEST_F(ParticleUpdateServiceTest, AFrameWithNothingQueuedDoesNotPause) {
    start(2);
    // Comparing the delivery count before and after shows that an empty frame sends the workers no
    // message at all and leaves donecount at 0.
    const size_t delivered = world.services().deliveredCount();
    service.AsyncUpdate();
    EXPECT_EQ(world.services().deliveredCount(), delivered);
    EXPECT_EQ(service.donecount, 0);
}

// Three ways to have no workers are covered on one emitter: not yet initialised, initialised with
// zero threads, and initialised without a registry. Each adds 0.5 immediately, so the age goes
// 0.5, 1.0, 1.5.
TEST_F(ParticleUpdateServiceTest, WithoutWorkersOrBeforeInitializeEmittersUpdateAtOnce) {
    auto* e = emitter();
    service.Scheduled(e, 0.5);  // before Initialize
    EXPECT_DOUBLE_EQ(e->age(), 0.5);
    start(0);
    EXPECT_TRUE(service.workers.empty());
    service.Scheduled(e, 0.5);
    EXPECT_DOUBLE_EQ(e->age(), 1.0);
    service.AsyncUpdate();

    ParticleUpdateService lonely;
    g_servicecallbacks = nullptr;
    lonely.Initialize();
    EXPECT_TRUE(world.log().contains("no service callbacks", engine::LogLevel::Error));
    lonely.Scheduled(e, 0.5);
    EXPECT_DOUBLE_EQ(e->age(), 1.5);
}

TEST_F(ParticleUpdateServiceTest, ClearLeavesTheServiceUsable) {
    start(2);
    EXPECT_TRUE(service.Clear());
    // Clear reaches the workers as messages, so pending deliveries have to be settled before their
    // garbage collection counts can be read.
    world.services().settle();
    for (auto& w : service.workers) EXPECT_EQ(w->garbageCollections(), 1);
    auto* e = emitter();
    service.Scheduled(e, 0.25);
    service.AsyncUpdate();
    EXPECT_DOUBLE_EQ(e->age(), 0.25);
}

TEST_F(ParticleUpdateServiceTest, TheRegistryHandsOutTheAsynchronousNode) {
    start(2);
    // The node queues through this global rather than through a service handed to it, so the test
    // has to point it at the fixture's service.
    g_particleupdateservice = &service;
    std::unique_ptr<VirtualNode> made = quorinnode::create("ParticleNode");
    auto* node = dynamic_cast<AsyncParticleNode*>(made.get());
    ASSERT_NE(node, nullptr);
    node->AsyncUpdate(0.1);  // no emitter: nothing queued
    EXPECT_FALSE(service.needupdate);
    node->CreateEmitter("CPU");
    node->AsyncUpdate(0.1);
    EXPECT_TRUE(service.needupdate);
    // Queuing alone leaves the age at 0. Update then adds 0.2 at once, and the service's dispatch
    // adds the queued 0.1, giving 0.3.
    EXPECT_EQ(node->emitter->age(), 0.0);
    node->Update(0.2);  // the warm-up form stays immediate
    EXPECT_DOUBLE_EQ(node->emitter->age(), 0.2);
    service.AsyncUpdate();
    EXPECT_DOUBLE_EQ(node->emitter->age(), 0.3);
}

// Many emitters over real worker threads for many frames: every run ends with the same ages and counts
// as advancing them one by one on the frame.
TEST(ParticleUpdateDeterminism, ManyFramesOnSeveralWorkersGiveTheSameResultEveryRun) {
    constexpr int kEmitters = 24, kFrames = 40;
    // Spans run from 0.01 to 0.05 and differ by frame and emitter, so an update that is lost or
    // given to the wrong emitter tends to show in the ages. Frame 1 with emitter 1 gives (7 + 3) %
    // 5 = 0, thus 0.01.
    auto span = [](int frame, int e) { return 0.01 * (1 + (frame * 7 + e * 3) % 5); };
    std::vector<double> expected;
    for (int e = 0; e < kEmitters; ++e) {
        double age = 0;
        // Each emitter sits out every third frame, so 16 of the 24 are queued per frame. The
        // scheduling loop below must use the same condition, or the expected ages no longer apply.
        for (int f = 0; f < kFrames; ++f)
            if ((f + e) % 3 != 0) age += span(f, e);
        expected.push_back(age);
    }
    for (int run = 0; run < 8; ++run) {
        engine::World world;
        world.services().setWorkerThreadCount(4);
        ServiceCallbackRegistry registry(world.newAgent());
        g_servicecallbacks = &registry;
        ParticleUpdateService service;
        service.Initialize();
        // Declared after the world and the service, so the nodes and their emitters are destroyed
        // before either of them.
        std::vector<AsyncParticleNode> nodes(kEmitters);
        for (auto& n : nodes) {
            n.CreateEmitter("CPU");
            n.SetUp();
        }
        for (int f = 0; f < kFrames; ++f) {
            for (int e = 0; e < kEmitters; ++e)
                if ((f + e) % 3 != 0) service.Scheduled(nodes[e].emitter, span(f, e));
            service.AsyncUpdate();
            world.step(0.016);
            ASSERT_EQ(service.donecount, 4);
        }
        for (int e = 0; e < kEmitters; ++e) {
            EXPECT_DOUBLE_EQ(nodes[e].emitter->age(), expected[e]) << "run " << run << " emitter " << e;
            // The particle count follows from the age at 30 a second, cut to a whole number and
            // capped: an age of 1.05 gives 31 if the cap allows it.
            EXPECT_EQ(nodes[e].emitter->particleCount(),
                      std::min(engine::ParticleEmitter::kMaxParticles, static_cast<int>(expected[e] * 30)));
        }
        g_servicecallbacks = nullptr;
    }
}

}  // namespace
}  // namespace zarvoroot
