#include <gtest/gtest.h>

#include "MoveFixture.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

using namespace zarvoroot;
using zarvoroot::testing::kRowOfThree;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;
namespace v = GameConstants::voice;
using boardtext::tidy;

namespace {

Json stepLimit(int64_t steps) {
    return Json{{"wincondition", {{"step", steps}, {"score", 100000}}}};
}

}  // namespace

class SwapTest : public MoveTest {};

TEST_F(SwapTest, ARowOfThreeExplodesScoresCountsAStepReportsAndRefillsFromAbove) {
    start(kRowOfThree, stepLimit(10));
    swipe(3, 3, 3, 4);
    // The level report of the swap goes to the host at once.
    ASSERT_FALSE(host.callsNamed("DoTaskInApp").empty());
    Json report = Json::parse(host.callsNamed("DoTaskInApp").back().text);
    EXPECT_EQ(report["req_data"]["datas"][0]["opdata"], Json::parse("[3,3,3,4]"));

    // The swap reaches the screen with the next frame; its two slides end one frame later, and the
    // batch reaches the screen with the frame after that.
    frames(1);
    EXPECT_EQ(args("swapCandy"),
              std::vector<Json>{Json::parse(R"([{"row":3,"column":3},{"row":3,"column":4}])")});
    frames(2);
    auto bombs = shownBombs();
    ASSERT_FALSE(bombs.empty());
    EXPECT_EQ(bombs[0], tidy(R"(
        . . . . .
        . . . . .
        n n n . .
        . . . . .
        . . . . .
    )"));
    EXPECT_EQ(logic().winCondition.userStep, 1);
    EXPECT_EQ(args("updateUserStep"), std::vector<Json>{Json::parse("[9]")});
    EXPECT_TRUE(played(std::string(v::ELIMINATE_2)));

    int frames = settle();
    EXPECT_LT(frames, 100);
    // Two of the three cells of a move's first batch are free: the base points once.
    auto scores = args("showScore");
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores[0][1], 60);

    // The fall: the candies above the row drop one row, lowest start first, then the new candies
    // enter from row 0 in creation order.
    auto traces = args("startDropCandyTrace");
    ASSERT_GE(traces.size(), 9u);
    std::vector<std::string> moves;
    for (size_t i = 0; i < 9; ++i)
        moves.push_back(cellKey(traces[i][1]["row"], traces[i][1]["column"]) + ">" +
                        cellKey(traces[i][2]["row"], traces[i][2]["column"]));
    EXPECT_EQ(moves, (std::vector<std::string>{"2x1>3x1", "2x2>3x2", "2x3>3x3", "1x1>2x1", "1x2>2x2",
                                               "1x3>2x3", "0x1>1x1", "0x2>1x2", "0x3>1x3"}));
    auto colours = refillColours(7, 5, 3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(traces[6 + i][3], colours[i]) << i;
    EXPECT_EQ(traces[0][0],
              Json::parse(R"([{"startPos":{"row":2,"column":1},"targetPos":{"row":3,"column":1}}])"));

    // The move comes to rest with every cell holding a candy.
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
    EXPECT_EQ(screen->boardText(), candies());
    EXPECT_FALSE(logic().playAni);
}

TEST_F(SwapTest, ASwapThatMakesNothingSwapsBackWithoutAStep) {
    start(kRowOfThree, stepLimit(10));
    const std::string before = candies();
    swipe(1, 1, 1, 2);
    settle();
    auto swaps = args("swapCandy");
    ASSERT_EQ(swaps.size(), 2u);
    EXPECT_EQ(swaps[0], swaps[1]);
    EXPECT_TRUE(args("showCandyBomb").empty());
    EXPECT_TRUE(played(std::string(v::REBOUND)));
    EXPECT_EQ(logic().winCondition.userStep, 0);
    EXPECT_TRUE(args("updateUserStep").empty());
    EXPECT_EQ(candies(), before);
    EXPECT_FALSE(logic().playAni);
}

TEST_F(SwapTest, SwipesOutsideTheRunningStateOrTheBoardOrOnFixedCellsAreDropped) {
    start(R"(
        2 3 4 5
        3 4/r 5 2
        ./s 1 2 1
    )");
    struct Case {
        const char* name;
        int64_t r1, c1, r2, c2;
    };
    for (const Case& k : {Case{"off the board", 1, 4, 1, 5}, Case{"onto a roped candy", 1, 2, 2, 2},
                          Case{"onto a stone", 2, 1, 3, 1}, Case{"from row 0", 0, 1, 1, 1}}) {
        swipe(k.r1, k.c1, k.r2, k.c2);
        frames(2);
        EXPECT_TRUE(args("swapCandy").empty()) << k.name;
        EXPECT_FALSE(logic().playAni) << k.name;
    }
    logic().gameState = gameState::GAME_STATE_READY;
    swipe(3, 3, 3, 4);
    EXPECT_TRUE(args("swapCandy").empty());
}

TEST_F(SwapTest, ACollectItemSwappedIntoTheBottomRowIsTakenWithTheBatch) {
    start(R"(
        2 3 4 5
        3 4 5 2
        1 1 7 1
    )",
          Json{{"wincondition", {{"collect", Json::array({{{"type", 7}, {"number", 1}}})}}}});
    // The collect item moves down into the run's row and stays part of the swap's cells.
    swipe(3, 4, 3, 3);
    frames(3);
    auto bombs = shownBombs();
    ASSERT_FALSE(bombs.empty());
    EXPECT_EQ(bombs[0], tidy(R"(
        . . . .
        . . . .
        n n n n
    )"));
    EXPECT_EQ(logic().signalSpecNumber, 1);
    settle();
    // A collect item adds 1000 to its cell's score.
    bool taken = false;
    for (const auto& s : args("showScore"))
        taken = taken || (s[0] == Json::parse(R"({"row":3,"column":4})") && s[1] == 1060);
    EXPECT_TRUE(taken);
}

TEST_F(SwapTest, TheBottomOfAColumnIsTheLastRowOrAboveOnlyHoles) {
    start(R"(
        1 2 3
        2 # 1
        3 - 2
    )");
    struct Case {
        int64_t row, column;
        bool last;
    };
    for (const Case& k : {Case{3, 1, true}, Case{2, 1, false}, Case{1, 2, true}, Case{1, 3, false}})
        EXPECT_EQ(logic().isLastLine(makePos(k.row, k.column)), k.last) << k.row << "x" << k.column;
}

TEST_F(SwapTest, TheSingleCellMatchTestFindsTheRunsThroughACell) {
    start(R"(
        1 1 1 1 2
        3 4 1 2 3
        4 3 1 4 2
        . 2 3 2 4
    )");
    CommonBombInfo rowOfFour = logic().logicSwap.checkCandyCommonBombInfo(1, 2);
    EXPECT_TRUE(rowOfFour.found);
    EXPECT_EQ(rowOfFour.subtype, GameConstants::SpecCandyType::VERTICAL_STRIPE);
    EXPECT_EQ(rowOfFour.cells.size(), 4u);
    CommonBombInfo corner = logic().logicSwap.checkCandyCommonBombInfo(1, 3);
    EXPECT_EQ(corner.subtype, GameConstants::SpecCandyType::PACKING);
    EXPECT_EQ(corner.specCells.size(), 6u);
    EXPECT_FALSE(logic().logicSwap.checkCandyCommonBombInfo(4, 2).found);
    EXPECT_EQ(logic().logicSwap.checkCandyCommonBombInfo(4, 1).subtype, GameConstants::SpecCandyType::NORMAL);
}
