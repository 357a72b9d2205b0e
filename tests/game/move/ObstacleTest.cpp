#include <gtest/gtest.h>

#include "MoveFixture.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"

using namespace zarvoroot;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;
namespace bt = GameConstants::BarrierType;
namespace v = GameConstants::voice;
using boardtext::tidy;

namespace {

// kRowOfThree of the swap tests with a mark on (3,1), the first cell of the run that the swap of (3,3)
// and (3,4) makes, and on (2,1) above it.
std::string runBoard(const std::string& above, const std::string& first) {
    return "2 3 4 5 2\n" + above + " 4 5 2 3\n" + first + " 1 2 1 4\n4 5 3 4 5\n5 2 4 3 2\n";
}

}  // namespace

class ObstacleTest : public MoveTest {
  protected:
    // The score of the move's first batch and its obstacles, up to the fall.
    int64_t firstPhaseScore() {
        int64_t total = 0;
        for (const auto& c : screen->calls()) {
            if (c["screen"] == "startDropCandyTrace") break;
            if (c["screen"] == "showScore") total += c["args"][1].get<int64_t>();
        }
        return total;
    }
};

TEST_F(ObstacleTest, ARopeBreaksSparesItsCandyAndScoresOnceTheFreeCellsAreUsed) {
    start(runBoard("3", "1/r"));
    swipe(3, 3, 3, 4);
    frames(2);
    ASSERT_FALSE(shownBombs().empty());
    EXPECT_EQ(shownBombs()[0], tidy(". . . . .\n. . . . .\n. n n . .\n. . . . .\n. . . . ."));
    EXPECT_EQ(args("showBarrierBomb"),
              std::vector<Json>{Json::parse(R"([[{"row":3,"column":1,"type":1}]])")});
    EXPECT_TRUE(played(std::string(v::BOMB_ROPE)));
    settle();
    EXPECT_EQ(firstPhaseScore(), 60);
    EXPECT_FALSE(logic().logicBarr.isExistBarr(3, 1));
    EXPECT_TRUE(screen->obstaclesAt(3, 1).empty());
    // The candy stays on its cell (the candies above it stay too: nothing was cleared below them).
    EXPECT_EQ(logic().logicCandy._getCandy(3, 1)->type, 1);
}

TEST_F(ObstacleTest, ADoubleIceLosesOneLayerPerHitAndEachHitScores1000) {
    start(runBoard("3", "1/I"));
    swipe(3, 3, 3, 4);
    frames(1);
    // Between the hit and the end of the break the cell holds no ice.
    EXPECT_FALSE(logic().logicBarr.isExistBarr(3, 1));
    EXPECT_TRUE(played(std::string(v::BOMB_ICE2)));
    settle();
    // The iced cell takes a free cell at 1000; the second free cell goes to the next bomb, the last
    // scores the base points.
    EXPECT_EQ(firstPhaseScore(), 1060);
    EXPECT_EQ(logic().signalSpecNumber, 1);
    EXPECT_TRUE(logic().logicBarr.isHadBarrier(3, 1, bt::ICE_1));
    EXPECT_EQ(screen->obstaclesAt(3, 1), std::vector<int64_t>{bt::ICE_1});

    // The second hit takes the first-level ice and leaves the cell free.
    auto hit = std::make_shared<BombList>();
    LogicBombList::addNorBomb(hit, makePos(3, 1));
    auto damaged = logic().showBarrBomb(hit);
    ASSERT_EQ(damaged->size(), 1u);
    EXPECT_EQ(damaged->front()->type, bt::ICE_1);
    EXPECT_FALSE(logic().logicBarr.isExistBarr(3, 1));
}

TEST_F(ObstacleTest, AStoneNextToTheRunBreaksScoresNothingAndItsCellIsRefilled) {
    start(runBoard("./s", "1"));
    swipe(3, 3, 3, 4);
    frames(2);
    EXPECT_EQ(args("showBarrierBomb"),
              std::vector<Json>{Json::parse(R"([[{"row":2,"column":1,"type":4}]])")});
    EXPECT_TRUE(played(std::string(v::STONE)));
    settle();
    EXPECT_EQ(firstPhaseScore(), 60);
    EXPECT_FALSE(logic().logicBarr.isExistBarr(2, 1));
    EXPECT_TRUE(logic().logicCandy.hasCandy(2, 1));
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
}

TEST_F(ObstacleTest, OneWaveTakesOneLayerPerCellAndTheTopLayerFirst) {
    start(R"(
        1/ri 2   3
        4    ./s 5
        1    2   3
    )");
    // Two bombs beside one stone damage it once; a rope over ice loses the rope only.
    auto wave = std::make_shared<BombList>();
    LogicBombList::addNorBomb(wave, makePos(1, 1));
    LogicBombList::addNorBomb(wave, makePos(2, 1));
    LogicBombList::addNorBomb(wave, makePos(2, 3));
    auto damaged = logic().showBarrBomb(wave);
    std::vector<std::string> layers;
    for (const auto& l : *damaged)
        layers.push_back(std::to_string(l->row) + "x" + std::to_string(l->column) + ":" +
                         std::to_string(l->type));
    EXPECT_EQ(layers, (std::vector<std::string>{"1x1:1", "2x2:4"}));
    EXPECT_TRUE(logic().logicBarr.isHadBarrier(1, 1, bt::ICE_1));
    EXPECT_FALSE(logic().logicBarr.isHadBarrier(1, 1, bt::ROPE));
    EXPECT_FALSE(logic().logicBarr.isExistBarr(2, 2));
    // The damaged cells wait in the phase's obstacle set.
    EXPECT_EQ(logic().logicOp.getOpCount(gc::LogicOpType::BARRIER_BOMB_LIST), 2u);
    EXPECT_TRUE(logic().showBarrBomb(nullptr)->empty());
}

TEST_F(ObstacleTest, ObstacleTargetsGetAFlightPerDamagedLayer) {
    start(runBoard("3", "1/r"),
          Json{{"wincondition", {{"obstacle", Json::array({{{"type", 1}, {"number", 2}}})}}}});
    swipe(3, 3, 3, 4);
    frames(2);
    EXPECT_EQ(args("showCollectInfo").size(), 1u);
    EXPECT_EQ(args("showCollectInfo")[0][0], 2);
    EXPECT_EQ(args("showCollectInfo")[0][1], bt::ROPE);
    EXPECT_FALSE(logic().logicCollectOp.isObstacleEmpty(bt::ROPE));
}

TEST_F(ObstacleTest, ASpecialBornOnIceBreaksTheIceAndScoresAtOnce) {
    // The swap of (2,3) and (3,3) makes a row of four whose stripe is born on the iced (3,3).
    start("2 3 4 5 2\n3 4 1 2 3\n1 1 2/i 1 4\n4 5 3 4 5\n5 2 4 3 2\n");
    swipe(2, 3, 3, 3);
    frames(2);
    EXPECT_EQ(args("showSpecialCandy").size(), 1u);
    EXPECT_FALSE(logic().logicBarr.isExistBarr(3, 3));
    auto scores = args("showScore");
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores[0], Json::parse(R"([{"row":3,"column":3},1060])"));
    EXPECT_EQ(logic().signalSpecNumber, 1);
}

TEST_F(ObstacleTest, ABoxStaysClosedWhileADoubleIceOfItsAreaWaitsForItsSingleIce) {
    // A box over (1,1) and (1,2): a single ice and a double ice, hit by one blast.
    const Json box = {
        {"wincondition", {{"step", 10}, {"othertask", Json::array({{{"type", 2}, {"number", 1}}})}}},
        {"boxlist", Json::array({{{"pos", {{"row", 1}, {"column", 1}}}, {"row", 1}, {"column", 2}}})}};
    auto openings = [this] {
        int n = 0;
        for (const auto& op : logic().opInfos())
            n += op->opType == gc::gamecommand::GAME_COMMAND_SHOW_BOX_ANI;
        return n;
    };
    // The screen may report the two breaks in either order.
    for (bool singleIceFirst : {true, false}) {
        SCOPED_TRACE(singleIceFirst ? "single ice reported first" : "double ice reported first");
        start("1/i 2/I 3\n4 5 1\n2 3 4", box);
        auto wave = std::make_shared<BombList>();
        LogicBombList::addNorBomb(wave, makePos(1, 1));
        LogicBombList::addNorBomb(wave, makePos(1, 2));
        auto damaged = logic().showBarrBomb(wave);
        ASSERT_EQ(damaged->size(), 2u);
        auto byType = [&](int64_t type) {
            return (*damaged)[0]->type == type ? (*damaged)[0] : (*damaged)[1];
        };
        auto first = byType(singleIceFirst ? bt::ICE_1 : bt::ICE_2);
        auto second = byType(singleIceFirst ? bt::ICE_2 : bt::ICE_1);
        ASSERT_NE(first->type, second->type);
        logic().barrierBombDidFinish(first->row, first->column, first->type, damaged);
        EXPECT_EQ(openings(), 0);
        logic().barrierBombDidFinish(second->row, second->column, second->type, damaged);
        EXPECT_EQ(openings(), 0);
        EXPECT_TRUE(logic().logicBarr.isHadBarrier(1, 2, bt::ICE_1));
        EXPECT_EQ(logic().logicBox.getBoxList().size(), 1u);

        // The second hit takes the single ice that came back and opens the box.
        auto again = std::make_shared<BombList>();
        LogicBombList::addNorBomb(again, makePos(1, 2));
        auto last = logic().showBarrBomb(again);
        ASSERT_EQ(last->size(), 1u);
        logic().barrierBombDidFinish(1, 2, bt::ICE_1, last);
        EXPECT_EQ(openings(), 1);
        EXPECT_TRUE(logic().logicBox.getBoxList().empty());
    }
}
