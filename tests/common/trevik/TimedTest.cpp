// Wait and MaxTime on the whole-second clock, with their start times in the shared blackboard.
#include <gtest/gtest.h>

#include "TreeFixture.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

using Timed = TreeTest;

struct WaitCase {
    double milliseconds;
    // The limit has to be passed, not just reached: 999 ms succeeds at +1 because 1000 > 999,
    // while 1000 ms is still running at +1 and succeeds at +2.
    int secondsToSuccess;  // clock advance at which Wait first succeeds
};

TEST_F(Timed, WaitSucceedsOnceTheClockPassesTheLimit) {
    const std::vector<WaitCase> cases = {{0, 1},    {1, 1},    {999, 1}, {1000, 2},
                                         {1999, 2}, {2000, 3}, {2500, 3}};
    for (const auto& c : cases) {
        world.setWallClock(5000);
        BehaviorTree t;
        Blackboard shared;
        t.load(treeOf("w", {{"w", "Wait", {{"milliseconds", c.milliseconds}}}}));
        t.init(nullptr, &shared);
        for (int s = 0; s < c.secondsToSuccess; ++s) {
            world.setWallClock(5000 + s);
            EXPECT_EQ(t.tick(nullptr, &shared), Status::RUNNING) << c.milliseconds << " at +" << s;
        }
        world.setWallClock(5000 + c.secondsToSuccess);
        EXPECT_EQ(t.tick(nullptr, &shared), Status::SUCCESS) << c.milliseconds;
        // Reset keeps the recorded start time. A wait begun anew at this clock value would answer
        // RUNNING, as the tick at +0 did.
        t.reset(nullptr, &shared);
        EXPECT_EQ(t.tick(nullptr, &shared), Status::SUCCESS) << c.milliseconds;
    }
}

// A missing limit acts like 0: the tick at the fixture's starting clock of 1000 still runs, and
// one second later the wait is over.
TEST_F(Timed, WaitWithoutMillisecondsHasNoLimit) {
    load(treeOf("w", {{"w", "Wait"}}));
    EXPECT_EQ(tick(), Status::RUNNING);
    world.setWallClock(1001);
    EXPECT_EQ(tick(), Status::SUCCESS);
}

TEST_F(Timed, MaxTimeRunsItsChildUntilTheLimitThenFails) {
    load(treeOf("m", {{"m", "MaxTime", {{"maxTime", 1500}}, {}, "a"}, scripted("a", {"RUNNING"})}));
    EXPECT_EQ(tick(), Status::RUNNING);
    world.setWallClock(1001);
    EXPECT_EQ(tick(), Status::RUNNING);
    // Elapsed time is now 2000 ms against the limit of 1500; at 1001 it was 1000. The two ticks
    // from here on fail without running the child, so its count stays at 2.
    world.setWallClock(1002);
    EXPECT_EQ(tick(), Status::FAILURE);
    EXPECT_EQ(tick(), Status::FAILURE);
    EXPECT_EQ(runs("a"), 2);
}

TEST_F(Timed, MaxTimeWithoutLimitSaysSoAndNeverStops) {
    load(treeOf("m", {{"m", "MaxTime", {}, {}, "a"}, scripted("a", {"SUCCESS"})}));
    // The message is expected right after loading, before the first tick.
    EXPECT_TRUE(logged("maxTime parameter in MaxTime decorator is an obligatory parameter"));
    world.setWallClock(1000000);
    EXPECT_EQ(tick(), Status::SUCCESS);
}

TEST_F(Timed, TreesSharingABlackboardKeepTheirStartTimesApart) {
    Json d = treeOf("w", {{"w", "Wait", {{"milliseconds", 500}}}});
    BehaviorTree first, second;
    first.load(d);
    second.load(d);
    first.init(nullptr, &blackboard);
    second.init(nullptr, &blackboard);
    EXPECT_EQ(first.tick(nullptr, &blackboard), Status::RUNNING);
    world.setWallClock(1001);
    EXPECT_EQ(second.tick(nullptr, &blackboard), Status::RUNNING);
    // Both trees have a node "w", but at 1001 the first has waited 1000 ms and the second has only
    // just started.
    EXPECT_EQ(first.tick(nullptr, &blackboard), Status::SUCCESS);
    world.setWallClock(1002);
    EXPECT_EQ(second.tick(nullptr, &blackboard), Status::SUCCESS);
    const NodeId w = std::string("w");
    // Start times are kept in seconds under the tree id plus the node id, and remain after the
    // wait has succeeded.
    EXPECT_EQ(*blackboard.getAs<int64_t>("startTime", first.id, &w), 1000);
    EXPECT_EQ(*blackboard.getAs<int64_t>("startTime", second.id, &w), 1001);
}

}  // namespace
