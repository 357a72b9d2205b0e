/*
 * Drives the World, which holds entities, components, callbacks, timers, the log and the file
 * system, and reads back its counters and tables. step(dt) advances the clock, counts a frame,
 * runs the update callbacks and fires timers whose interval has filled. Touches and the freeing of
 * entities take effect within their own call, with no step between. Callbacks and timers are
 * registered under an agent handle and a name, and the same pair removes them.
 */
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

TEST(WorldTest, NewestWorldIsCurrentUntilItGoes) {
    // Holds only while no other World is alive in the process, so a test that leaks one, or a
    // global one, would break this line.
    EXPECT_EQ(World::currentOrNull(), nullptr);
    World outer;
    EXPECT_EQ(&World::current(), &outer);
    {
        World inner;
        EXPECT_EQ(&World::current(), &inner);
    }
    // Worlds nest like a stack: when inner goes, outer is current again rather than none.
    EXPECT_EQ(&World::current(), &outer);
}

// A world makes its folders only once its file system is used, and removes them when it goes.
TEST(WorldTest, FoldersAreMadeOnFirstFileUse) {
    namespace fs = std::filesystem;
    const char* before = std::getenv("TMPDIR");
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    fs::path temp = fs::temp_directory_path() / ("zarvoro-world-test-" + std::to_string(::getpid()));
    fs::create_directories(temp);
    // Has to come before the world's first file use, since the world's folder is expected right
    // below this one. The process id in the name keeps parallel runs apart.
    setenv("TMPDIR", temp.c_str(), 1);
    fs::path folder;
    {
        World w;
        w.step(0.1);
        EXPECT_TRUE(fs::is_empty(temp));
        ASSERT_TRUE(w.files().write("docs:a/b.txt", "x"));
        folder = w.folder();
        EXPECT_EQ(folder.parent_path(), temp);
        EXPECT_EQ(w.files().read("docs:a/b.txt"), "x");
        // Only docs was written to, yet comm is there too: the first use makes more than the
        // folder it needs.
        EXPECT_TRUE(fs::is_directory(folder / "comm"));
    }
    EXPECT_FALSE(fs::exists(folder));
    if (saved)
        setenv("TMPDIR", saved->c_str(), 1);
    else
        unsetenv("TMPDIR");
    fs::remove_all(temp);
}

// A world that makes and frees entities all along keeps ids unique and its table near what lives.
TEST(WorldTest, FreedEntitiesLeaveNoLastingSlotsAndTheirIdsAreNotReused) {
    World world;
    std::vector<Entity*> kept;
    for (int i = 0; i < 10; ++i) kept.push_back(world.createEntity("kept" + std::to_string(i)));
    kept[3]->attachChild(kept[4]);
    EntityId lastId = kept.back()->id();
    EntityId freedId = 0;
    for (int i = 0; i < 1000; ++i) {
        Entity* e = world.createEntity();
        EXPECT_GT(e->id(), lastId);
        lastId = e->id();
        e->attachComponent(world.createComponent<TransformComponent>());
        // Each short-lived entity hangs under kept[3], so destroying it must also take it off the
        // parent's list; the last check of the test finds just kept[4] there.
        kept[3]->attachChild(e);
        if (i == 500) freedId = e->id();
        EXPECT_TRUE(world.destroyEntity(e));
    }
    EXPECT_EQ(world.entityCount(), 10u);
    // Empty slots may linger for a while, so the bound is 10 + 128 = 138, far below the 1000
    // entities that were freed.
    EXPECT_LE(world.entities().size(), 10u + 2 * 64);
    EXPECT_EQ(world.findEntity(freedId), nullptr);
    for (Entity* e : kept) {
        EXPECT_EQ(world.findEntity(e->id()), e);
        EXPECT_EQ(world.findEntity(e->name()), e);
        EXPECT_TRUE(world.owns(e));
    }
    EXPECT_EQ(kept[3]->children(), std::vector<Entity*>{kept[4]});
}

// Freeing an entity frees only its own components, whatever the world holds, and the rest keep the order
// they were made in (the scene pass draws in that order) through the dropping of empty slots.
TEST(WorldTest, FreedComponentsLeaveTheOthersInTheOrderTheyWereMade) {
    World world;
    std::vector<Component*> kept;
    TransformComponent foreign;
    for (int i = 0; i < 1000; ++i) {
        Entity* e = world.createEntity();
        e->attachComponent(world.createComponent<TransformComponent>());
        e->attachComponent(world.createComponent<RenderComponent>());
        // Keeps i = 0, 7, ... 994, which is 143 entities, and frees the other 857 around them.
        if (i % 7 == 0) {
            kept.push_back(e->components()[1]);
            continue;
        }
        // 500 is not a multiple of 7, so this entity is freed. foreign lives on the stack and was
        // not made by the world, so freeing the entity must leave it alone; its kind is read at
        // the end.
        if (i == 500) e->attachComponent(&foreign);
        EXPECT_TRUE(world.destroyEntity(e));
    }
    kept.push_back(world.createComponent<TransformComponent>());
    // kept holds 143 render components and the loose one just added, 144 in all. Each kept entity
    // owns two components, so the count is 2 * 143 + 1 = 287.
    EXPECT_EQ(world.componentCount(), 2 * (kept.size() - 1) + 1);
    EXPECT_LE(world.components().size(), world.componentCount() + 2 * 64);
    std::vector<Component*> renders;
    // Freed slots can be null and are skipped. The vector comparison below then checks the order
    // as well as the content.
    for (const auto& c : world.components())
        if (c && (c->kind() == ComponentKind::Render || c.get() == kept.back())) renders.push_back(c.get());
    EXPECT_EQ(renders, kept);
    EXPECT_EQ(foreign.kind(), ComponentKind::Transform);
}

TEST(WorldTest, StepAdvancesTheClockAndRunsFrameCallbacks) {
    World w;
    AgentHandle a = w.newAgent();
    int runs = 0;
    w.registerUpdate(
        a, "Update", [&] { ++runs; }, true);
    w.registerUpdate(
        a, "Update", [&] { runs += 10; }, true);  // same handle and name: replaces
    ASSERT_EQ(w.updateCallbacks().size(), 1u);
    EXPECT_TRUE(w.updateCallbacks()[0].synchronous);
    w.step(0.5);
    w.step(0.25);
    // Two steps of the replacing callback give 20; had the first one stayed too, the sum would be
    // 22.
    EXPECT_EQ(runs, 20);
    EXPECT_DOUBLE_EQ(w.clock(), 0.75);
    EXPECT_EQ(w.frameCount(), 2u);
    w.unregisterUpdate(a, "Update");
    w.step(1);
    EXPECT_EQ(runs, 20);
}

TEST(WorldTest, TouchesReachTheTouchCallbacksAtOnce) {
    World w;
    AgentHandle a = w.newAgent();
    std::vector<TouchInfo> seen;
    w.registerTouch(a, "OnTouch", [&](const TouchInfo& t) { seen.push_back(t); });
    w.injectTouch({{{0, TouchType::Move, {0.5f, -0.5f}}}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].points[0].type, TouchType::Move);
    EXPECT_EQ(seen[0].points[0].position, Vec2(0.5f, -0.5f));
    w.unregisterTouch(a, "OnTouch");
    w.injectTouch({});
    EXPECT_EQ(seen.size(), 1u);
}

TEST(WorldTest, TimerFiresOncePerAccumulatedInterval) {
    struct Case {
        double dt;
        int steps;
        int fires;
    };
    // The interval is 1 s. 7 steps of 0.25 s make 1.75 s and one fire; a single step of 2.5 s must
    // fire twice. 1/60 has no exact binary form, yet 120 such steps must still give the second
    // fire.
    for (const Case& c :
         {Case{0.25, 7, 1}, Case{0.25, 8, 2}, Case{0.5, 6, 3}, Case{2.5, 1, 2}, Case{1.0 / 60, 120, 2}}) {
        World w;
        int fires = 0;
        ASSERT_TRUE(w.registerTimer(w.newAgent(), "OnTimeCallback", 1.0, [&] { ++fires; }));
        for (int i = 0; i < c.steps; ++i) w.step(c.dt);
        EXPECT_EQ(fires, c.fires) << c.dt << " x " << c.steps;
    }
}

TEST(WorldTest, PausedTimersNeitherFireNorAccumulate) {
    World w;
    int fires = 0;
    w.registerTimer(w.newAgent(), "OnTimeCallback", 1.0, [&] { ++fires; });
    w.step(0.5);
    w.pauseTimers();
    w.step(5);
    EXPECT_EQ(fires, 0);
    w.resumeTimers();
    // The 0.5 s from before the pause is kept and completes the interval here; the 5 s in between
    // count for nothing.
    w.step(0.5);
    EXPECT_EQ(fires, 1);
}

TEST(WorldTest, TimerRegistrationRulesAndRemovalFromItsOwnCallback) {
    World w;
    AgentHandle a = w.newAgent();
    EXPECT_FALSE(w.registerTimer(a, "T", 0, [] {}));
    EXPECT_FALSE(w.registerTimer(a, "T", 1, nullptr));
    int fires = 0;
    w.registerTimer(a, "T", 1, [&] {
        ++fires;
        w.unregisterTimer(a, "T");
    });
    // This step spans three intervals, but the callback removes its own timer at the first fire.
    // The step must cope with that removal and drop the two fires still due.
    w.step(3);
    EXPECT_EQ(fires, 1);
    EXPECT_TRUE(w.timers().empty());
}

TEST(WorldTest, SwitchesAreStored) {
    World w;
    w.setActionAccuracy(0.001);
    w.setDynamicBatching(true);
    // Sets a flag that aborted() reports; the process goes on, as the checks below show.
    w.abortApplication();
    w.collectGarbage();
    EXPECT_DOUBLE_EQ(w.actionAccuracy(), 0.001);
    EXPECT_TRUE(w.dynamicBatching());
    EXPECT_TRUE(w.aborted());
    EXPECT_EQ(w.garbageCollections(), 1);
}

TEST(WorldTest, LogKeepsLinesByLevel) {
    World w;
    w.log().info("a");
    w.log().warning("b");
    w.log().error("c");
    EXPECT_TRUE(w.log().contains("b", LogLevel::Warning));
    // With a level given, a line of another level does not count as a match, even though the text
    // is there.
    EXPECT_FALSE(w.log().contains("b", LogLevel::Error));
    EXPECT_EQ(w.log().lines().size(), 3u);
}

}  // namespace
}  // namespace engine
