#include <gtest/gtest.h>

#include "MoveFixture.h"
#include "zarvoroot/Pralix/Script/Bean/BeanRand.h"

using namespace zarvoroot;
using zarvoroot::testing::kRowOfThree;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;
namespace op = GameConstants::LogicOpType;

namespace {

// Two colour bombs at (3,2) and (3,3).
constexpr const char* kTwoColourBombs = R"(
    2 3 4 5 2
    3 4 5 2 3
    1 * * 1 4
    4 5 3 4 5
    5 2 4 3 2
)";

Json usedUpSteps() {
    return Json{{"wincondition", {{"step", 1}, {"score", 1000000}}}};
}

}  // namespace

class MoveGuardTest : public MoveTest {
  protected:
    // True when the swipe was taken: its swap waits in the ledger.
    bool swipeTaken(int64_t r1, int64_t c1, int64_t r2, int64_t c2) {
        swipe(r1, c1, r2, c2);
        return !logic().logicOp.isOpListEmpty(op::SWAP);
    }
};

TEST_F(MoveGuardTest, ASwipeDuringAFallIsRefusedAndLeavesTheCascadeLevel) {
    start(kRowOfThree);
    swipe(3, 3, 3, 4);
    frames(2);
    ASSERT_FALSE(logic().logicOp.isOpListEmpty(op::DROP));
    logic().successiveTime = 1;
    EXPECT_FALSE(swipeTaken(1, 1, 1, 2));
    EXPECT_EQ(logic().successiveTime, 1);
    settle();
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
    EXPECT_TRUE(swipeTaken(1, 1, 1, 2));
}

TEST_F(MoveGuardTest, ANewGameStartedDuringABombPhaseTakesSwipes) {
    start(kRowOfThree);
    swipe(3, 3, 3, 4);
    frames(1);
    ASSERT_TRUE(logic().candybombAni);
    start(kRowOfThree);
    EXPECT_FALSE(logic().candybombAni);
    EXPECT_TRUE(swipeTaken(3, 3, 3, 4));
    settle();
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
}

TEST_F(MoveGuardTest, ANewGameStartedDuringTheSweepOfTwoColourBombsResolvesItsMoves) {
    start(kTwoColourBombs);
    swipe(3, 2, 3, 3);
    for (int n = 0; n < 60 && !logic().rayTorayAni; ++n) frames(1);
    ASSERT_TRUE(logic().rayTorayAni);
    start(kRowOfThree);
    EXPECT_FALSE(logic().rayTorayAni);
    ASSERT_TRUE(swipeTaken(3, 3, 3, 4));
    settle();
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
    EXPECT_TRUE(swipeTaken(1, 1, 1, 2));
}

TEST_F(MoveGuardTest, ASwipeIsRefusedWhileTheSweepOfTwoColourBombsRuns) {
    start(kTwoColourBombs);
    swipe(3, 2, 3, 3);
    frames(1);
    // Resolved: the input gate is open, but the rings are still to come.
    ASSERT_FALSE(logic().playAni);
    EXPECT_FALSE(swipeTaken(1, 1, 1, 2));

    // The rings of a five by five board end at ring 4; rings 5 to 9 still run after the fall.
    bool quietBeforeTheLastRing = false;
    for (int n = 0; n < 60 && logic().logicRay.isSweepRunning(); ++n) {
        frames(1);
        const LogicController& l = logic();
        if (l.logicRay.isSweepRunning() && !l.playAni && !l.candybombAni && !l.rayTorayAni &&
            l.logicOp.isOpListEmpty(op::DROP) && l.logicOp.isOpListEmpty(op::BOMB)) {
            quietBeforeTheLastRing = true;
            EXPECT_FALSE(swipeTaken(1, 1, 1, 2));
        }
    }
    EXPECT_TRUE(quietBeforeTheLastRing);
    settle();
    EXPECT_TRUE(swipeTaken(1, 1, 1, 2));
}

TEST_F(MoveGuardTest, AColourBombWhoseOnlyRayHitsNothingStillLetsTheBoardFall) {
    // A colour bomb set off by a stripe's row takes a colour from the seeded source: pick a seed whose
    // first colour is 5, which the board does not hold.
    int64_t seed = 1;
    while (BeanRand(seed).getRand(1, 5) != 5) ++seed;
    start(R"(
        2 3 4 1 2
        3 4 1 2 3
        1 1h 2 1 *
        4 1 3 4 1
        2 3 4 2 3
    )",
          Json{{"randseed", seed}});
    swipe(3, 3, 3, 4);
    settle();
    auto rays = args("startCandyRay");
    ASSERT_EQ(rays.size(), 1u);
    EXPECT_EQ(rays[0][1], Json::parse(R"([{"row":3,"column":5}])"));
    // The row the stripe cleared is refilled, and the move ended with its banner check.
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
    EXPECT_EQ(logic().beforeSwapScore, logic().winCondition.getUserScore());
    EXPECT_TRUE(swipeTaken(1, 1, 1, 2));
}

TEST_F(MoveGuardTest, AFallWhoseOnlyMatchIsRopedStillEndsTheMove) {
    start(R"(
        1/r 1/r 1/r
        2   3   4
        3   4   5
    )",
          usedUpSteps());
    logic().winCondition.increaseUserStep();
    // The fall landed a candy on (1,1): its row of roped candies breaks its ropes and nothing explodes.
    auto landed =
        std::make_shared<BeanCandyMoveInfo>(makePos(0, 1), makePos(1, 1), 1, gc::SpecCandyType::NORMAL);
    logic().candyDropInfos = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>(1, landed);
    logic().logicOp.addOpByObj(landed->targetPos, op::DROP);
    logic().playAni = true;
    logic().dropCandyDidFinish(landed->startPos, landed->targetPos);
    EXPECT_FALSE(logic().logicBarr.isExistBarr(1, 2));
    EXPECT_TRUE(logic().logicCandy.hasCandy(1, 2));
    EXPECT_FALSE(logic().candybombAni);
    // The end-of-move check ran: the last step is used, so the game is lost.
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_GAME_OVER);
    frames(1);
    EXPECT_EQ(args("showGameOverInfo"), std::vector<Json>{Json::parse("[false]")});
}

TEST_F(MoveGuardTest, AFallInWhichNothingFallsStillEndsTheMove) {
    start(R"(
        1
        2/r
        .
    )",
          usedUpSteps());
    logic().winCondition.increaseUserStep();
    // The roped candy never moves and holds the one above it: nothing falls and nothing is refilled.
    logic().startCandyDrop();
    EXPECT_FALSE(logic().playAni);
    EXPECT_TRUE(logic().logicOp.isOpListEmpty(op::DROP));
    EXPECT_FALSE(logic().logicCandy.hasCandy(3, 1));
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_GAME_OVER);
}

TEST_F(MoveGuardTest, AColourBombNextToACollectItemIsNoMove) {
    start(R"(
        * 7 1
        7 2 3
        1 3 2
    )",
          Json{{"wincondition",
                {{"score", 1000000}, {"collect", Json::array({{{"type", 7}, {"number", 3}}})}}}});
    struct Case {
        int64_t r1, c1, r2, c2;
        bool move;
    };
    for (const Case& k : {Case{1, 1, 1, 2, false}, Case{1, 2, 1, 1, false}, Case{1, 1, 2, 1, false},
                          Case{2, 2, 1, 2, false}, Case{2, 2, 2, 3, false}}) {
        SCOPED_TRACE(std::to_string(k.r1) + "x" + std::to_string(k.c1) + " " + std::to_string(k.r2) + "x" +
                     std::to_string(k.c2));
        EXPECT_EQ(logic().checkCandyBomb(makePos(k.r1, k.c1), makePos(k.r2, k.c2)).first, k.move);
    }
    // The board has no other move.
    EXPECT_FALSE(logic().getCanMove());
    // Next to a plain candy, or to another special, a colour bomb is a move.
    logic().logicCandy.changeCandyType(1, 2, 2, gc::SpecCandyType::NORMAL);
    EXPECT_TRUE(logic().checkCandyBomb(makePos(1, 1), makePos(1, 2)).first);
    logic().logicCandy.changeCandyType(1, 2, 2, gc::SpecCandyType::HORIZONTAL_STRIPE);
    EXPECT_TRUE(logic().checkCandyBomb(makePos(1, 2), makePos(1, 1)).first);
}

TEST_F(MoveGuardTest, ASwipeOntoItselfOrBeyondTheNextCellIsNoMove) {
    struct Swipe {
        int64_t r1, c1, r2, c2;
    };
    start(kRowOfThree);
    const std::string before = candies();
    for (const Swipe& s : {Swipe{3, 3, 3, 3}, Swipe{3, 3, 4, 4}, Swipe{3, 3, 2, 2}, Swipe{3, 2, 3, 4},
                           Swipe{1, 3, 3, 3}, Swipe{1, 1, 5, 5}}) {
        SCOPED_TRACE(::testing::Message() << s.r1 << "," << s.c1 << " onto " << s.r2 << "," << s.c2);
        world.log().clear();
        EXPECT_FALSE(swipeTaken(s.r1, s.c1, s.r2, s.c2));
        EXPECT_TRUE(world.log().contains("candySwapCallBack the cells are not neighbours"));
        frames(10);
        EXPECT_TRUE(screen->callsNamed("swapCandy").empty());
        EXPECT_TRUE(host.calls().empty()) << "nothing reaches the host or the server";
        EXPECT_FALSE(logic().playAni);
        EXPECT_EQ(candies(), before);
    }
    // The neighbouring swipe of the same row is still a move.
    EXPECT_TRUE(swipeTaken(3, 3, 3, 4));
    EXPECT_FALSE(host.callsNamed("DoTaskInApp").empty());
}
