#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MoveFixture.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

using namespace zarvoroot;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;

namespace {

constexpr const char* kEmpty5x5 = R"(
    . . . . .
    . . . . .
    . . . . .
    . . . . .
    . . . . .
)";

}  // namespace

class GravityTest : public MoveTest {
  protected:
    // Runs a drop and answers its fall records in queue order, each as its start and the end of every leg.
    std::vector<std::string> drop() {
        logic().startCandyDrop();
        std::vector<std::string> out;
        if (!logic().candyMoveInfoList) return out;
        for (const auto& record : *logic().candyMoveInfoList) {
            std::string path = cellKey(record->startPos->row, record->startPos->column);
            for (const auto& leg : *record->traceList)
                path += " " + cellKey(leg.targetPos->row, leg.targetPos->column);
            out.push_back(path);
        }
        return out;
    }
    int newCandiesIn(int64_t column) {
        int n = 0;
        for (const auto& record : *logic().candyMoveInfoList)
            n += record->startPos->row <= 0 && record->startPos->column == column;
        return n;
    }
    // The colours of the new candies of the last drop, in the order they were made.
    std::vector<int64_t> newColours() {
        std::vector<int64_t> out;
        for (const auto& record : *logic().candyMoveInfoList)
            if (record->startPos->row <= 0) out.push_back(record->type);
        return out;
    }
};

TEST_F(GravityTest, AStackOverAGapFallsTogetherAndNewCandiesFollowFromTheSpawnRows) {
    start("1\n2\n.\n.\n3");
    EXPECT_EQ(drop(), (std::vector<std::string>{"2x1 3x1 4x1", "1x1 2x1 3x1", "0x1 1x1 2x1", "-1x1 1x1"}));
    // Every trace is queued, its landing cell waits in the ledger, and the input gate is shut.
    EXPECT_EQ(logic().logicOp.getOpCount(gc::LogicOpType::DROP), 4u);
    EXPECT_TRUE(logic().playAni);
    EXPECT_EQ(logic().logicCandy._getCandy(3, 1)->type, 1);
    EXPECT_EQ(logic().logicCandy._getCandy(4, 1)->type, 2);
    frames(1);
    EXPECT_EQ(args("startDropCandyTrace").size(), 4u);
}

TEST_F(GravityTest, ACandyOverAHoleSlidesIntoTheFreeCellUnderAStoneBesideIt) {
    start(R"(
        ./s 1 2
        .   # 3
        .   . .
    )");
    auto paths = drop();
    ASSERT_FALSE(paths.empty());
    bool slid = false;
    for (const auto& p : paths)
        if (p.rfind("1x2 ", 0) == 0) slid = p.rfind("1x2 2x1", 0) == 0;
    EXPECT_TRUE(slid);
    // The column under the stone has no spawn cell of its own.
    EXPECT_EQ(newCandiesIn(1), 0);
    // With a free cell below it the candy of column 3 falls straight.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "2x3 3x3"), paths.end());
    for (auto [r, c] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}})
        EXPECT_TRUE(logic().logicCandy.hasCandy(r, c));
}

TEST_F(GravityTest, ACandyFallsThroughATransparentCellAndNeverRestsInIt) {
    start(R"(
        1 2
        - 3
        . 4
        . 5
    )");
    auto paths = drop();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front().substr(0, 3), "1x1");
    EXPECT_EQ(paths.front().substr(paths.front().size() - 3), "4x1");
    for (const auto& p : paths) EXPECT_EQ(p.find(" 2x1"), std::string::npos) << p;
    EXPECT_FALSE(logic().logicCandy.hasCandy(2, 1));
    EXPECT_TRUE(logic().logicCandy.hasCandy(3, 1));
}

TEST_F(GravityTest, ColumnsBelowAHoleFillOnlyBySlides) {
    start(R"(
        # 1
        . 2
        . 3
    )");
    drop();
    EXPECT_EQ(newCandiesIn(1), 0);
    EXPECT_GT(newCandiesIn(2), 0);
    EXPECT_TRUE(logic().logicCandy.hasCandy(2, 1));
    EXPECT_TRUE(logic().logicCandy.hasCandy(3, 1));
}

TEST_F(GravityTest, NoRefillEverGivesThreeEqualNewColoursInARow) {
    // The memory of the last two colours spans columns, drops and games: one sequence over all of them.
    std::vector<int64_t> made;
    std::vector<int64_t> remembered;
    for (int64_t colours = 3; colours <= 6; ++colours)
        for (int64_t seed = 1; seed <= 60; ++seed) {
            start(kEmpty5x5, Json{{"randseed", seed}, {"candynumber", colours}});
            ASSERT_EQ(logic().candyRandList, remembered);
            drop();
            remembered = logic().candyRandList;
            auto c = newColours();
            ASSERT_EQ(c.size(), 25u);
            for (int64_t colour : c) {
                EXPECT_GE(colour, 1);
                EXPECT_LE(colour, colours);
            }
            made.insert(made.end(), c.begin(), c.end());
        }
    for (size_t i = 2; i < made.size(); ++i)
        ASSERT_FALSE(made[i] == made[i - 1] && made[i] == made[i - 2]) << "at " << i;
}

TEST_F(GravityTest, EqualBoardsWithEqualSeedAndMemoryRefillAlike) {
    std::vector<std::string> boards;
    for (int run = 0; run < 2; ++run) {
        start(kEmpty5x5, Json{{"randseed", 11}});
        logic().candyRandList = {2, 2};
        drop();
        boards.push_back(candies());
        // The remembered pair was 2, 2: the first new colour is not a third 2.
        EXPECT_NE(newColours().front(), 2);
    }
    EXPECT_EQ(boards[0], boards[1]);
}

TEST_F(GravityTest, ADueCollectItemIsTheNextNewCandyAndLeavesTheColourMemory) {
    start(kEmpty5x5, Json{{"wincondition",
                           {{"score", 1000000}, {"collect", Json::array({{{"type", 8}, {"number", 2}}})}}}});
    logic().candyRandList = {3, 4};
    logic().showCollectCandy = true;
    drop();
    auto c = newColours();
    EXPECT_GE(c.front(), gc::candytype::CANDY_TYPE_7);
    EXPECT_FALSE(logic().showCollectCandy);
    for (size_t i = 1; i < c.size(); ++i) EXPECT_LT(c[i], gc::candytype::CANDY_TYPE_7);

    // With no collect type short on the board, the due item becomes a colour, never an empty mark.
    start(kEmpty5x5);
    logic().showCollectCandy = true;
    drop();
    EXPECT_GE(newColours().front(), 1);
    EXPECT_LE(newColours().front(), 5);
}

TEST_F(GravityTest, TheCellsOfAFallStillHeldStayAsTheyWereThroughTheNextDrops) {
    start("1\n2\n.\n.\n3");
    const std::vector<std::string> first = {"2x1 3x1 4x1", "1x1 2x1 3x1", "0x1 1x1 2x1", "-1x1 1x1"};
    EXPECT_EQ(drop(), first);
    auto held = logic().candyMoveInfoList;
    const auto paths = [](const auto& records) {
        std::vector<std::string> out;
        for (const auto& record : *records) {
            std::string path = cellKey(record->startPos->row, record->startPos->column);
            for (const auto& leg : *record->traceList)
                path += " " + cellKey(leg.targetPos->row, leg.targetPos->column);
            out.push_back(path);
        }
        return out;
    };
    // Each later drop moves the whole column one row; the first drop's records are no longer the
    // logic's after the second.
    const std::vector<std::string> next = {"4x1 5x1", "3x1 4x1", "2x1 3x1", "1x1 2x1", "0x1 1x1"};
    for (int round = 0; round < 2; ++round) {
        logic().logicCandy.clearCandy(5, 1);
        logic().candyDropInfos.reset();
        frames(1);
        EXPECT_EQ(drop(), next) << round;
        EXPECT_EQ(paths(held), first) << round;
    }
}
