/*
 * Checks the counters LogicCollectOp keeps per type for collect flights in progress, in four
 * families: candy, obstacle, grass and box. An add call starts a flight and a reduce call lands
 * it; a type reads empty again once the landings match the starts, and isAllEmpty answers for the
 * families together. Each test builds its own objects, so no counts carry over between tests.
 */
#include <gtest/gtest.h>

#include "zarvoroot/Pralix/Script/GameLogic/LogicCollectOp.h"

using namespace zarvoroot;

TEST(LogicCollectOp, ANewMatchHasNoFlightUnderWay) {
    LogicCollectOp op;
    EXPECT_TRUE(op.isAllEmpty());
    EXPECT_TRUE(op.isCandyEmpty(3));
    EXPECT_TRUE(op.isObstacleEmpty(2));
    EXPECT_TRUE(op.isGrassEmpty(1));
    EXPECT_TRUE(op.isBoxEmpty(1));
    // A flight left open here gives clear() something to drop; on untouched counters the last
    // check would pass without it.
    op.addCandyCollectOp(3, 1);
    op.clear();
    EXPECT_TRUE(op.isAllEmpty());
}

TEST(LogicCollectOp, TwoFlightsOfOneTypeEmptyAfterTheSecondLanding) {
    LogicCollectOp op;
    op.addCandyCollectOp(3, 1);
    op.addCandyCollectOp(3, 1);
    op.reduceCandyCollectOp(3, 1);
    EXPECT_FALSE(op.isCandyEmpty(3));
    EXPECT_FALSE(op.isAllEmpty());
    op.reduceCandyCollectOp(3, 1);
    EXPECT_TRUE(op.isCandyEmpty(3));
    EXPECT_TRUE(op.isAllEmpty());
}

TEST(LogicCollectOp, CandyAndObstacleCountersStopAtZeroWhileGrassAndBoxGoBelow) {
    struct Family {
        const char* name;
        void (LogicCollectOp::*add)(int64_t, int64_t);
        void (LogicCollectOp::*reduce)(int64_t, int64_t);
        bool (LogicCollectOp::*empty)(int64_t) const;
        bool stopsAtZero;
    };
    const Family families[] = {
        {"candy", &LogicCollectOp::addCandyCollectOp, &LogicCollectOp::reduceCandyCollectOp,
         &LogicCollectOp::isCandyEmpty, true},
        {"obstacle", &LogicCollectOp::addObstacleCollectOp, &LogicCollectOp::reduceObstacleCollectOp,
         &LogicCollectOp::isObstacleEmpty, true},
        {"grass", &LogicCollectOp::addGrassCollectOp, &LogicCollectOp::reduceGrassCollectOp,
         &LogicCollectOp::isGrassEmpty, false},
        {"box", &LogicCollectOp::addBoxCollectOp, &LogicCollectOp::reduceBoxCollectOp,
         &LogicCollectOp::isBoxEmpty, false},
    };
    for (const Family& f : families) {
        LogicCollectOp op;
        (op.*f.reduce)(1, 1);
        // Zero and below both read as empty, so this holds whether the landing stopped at 0 or
        // went to -1.
        EXPECT_TRUE((op.*f.empty)(1)) << f.name;
        (op.*f.add)(1, 1);
        // From 0 one addition makes a flight; from -1 it only brings the counter back to 0.
        EXPECT_EQ((op.*f.empty)(1), !f.stopsAtZero) << f.name;
        EXPECT_EQ(op.isAllEmpty(), !f.stopsAtZero) << f.name;
    }
}

TEST(LogicCollectOp, OneGrassFlightKeepsEverythingBusy) {
    LogicCollectOp op;
    op.addCandyCollectOp(2, 1);
    op.reduceCandyCollectOp(2, 1);
    // Candy type 2 is back at zero by now, so the busy answer can come from the grass counter
    // alone.
    op.addGrassCollectOp(1, 1);
    EXPECT_TRUE(op.isCandyEmpty(2));
    EXPECT_FALSE(op.isAllEmpty());
}
