/*
 * Plays scripted swipes on small text boards and checks what a turntable, spreading grass and iced
 * boxes do once a move has resolved. Each test starts a level, swipes and lets the screen settle
 * before it reads the logic, the recorded screen calls or the results sent to the host, because a
 * move plays out over many frames.
 */
#include <sstream>

#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

class BoardGoalsTest : public EndGameTest {
  protected:
    // Reads the row from the logic, counted from 1, with a dot for a cell that has no candy.
    std::string row(int64_t r) {
        std::string out;
        for (int64_t c = 1; c <= logic().column; ++c) {
            auto k = logic().logicCandy._getCandy(r, c);
            out += (c > 1 ? " " : "") + (k ? std::to_string(k->type) : std::string("."));
        }
        return out;
    }
    // The same row as the screen shows it, so that a test can tell whether the screen kept up with
    // the logic. A row past the last line gives an empty text.
    std::string shownRow(int64_t r) const {
        std::istringstream lines(screen->boardText());
        std::string line;
        for (int64_t i = 1; std::getline(lines, line); ++i)
            if (i == r) return line;
        return "";
    }
};

TEST_F(BoardGoalsTest, TheTurntableTurnsClockwiseAfterAResolvedSwap) {
    // The swipe's run is worth 60 points, so a goal of 100000 keeps the level from being won
    // during the test.
    start(levelOf(
        kBoard, {{"step", 10}, {"score", 100000}},
        {{"candynumber", 6}, {"turntable", Json::array({{{"row", 3}, {"column", 1}, {"type", 1}}})}}));
    EXPECT_EQ(screen->callsNamed("showTurntable").size(), 1u);  // placed at set-up
    swipe(2, 3, 1, 3);
    settle();
    // The 2 by 2 block at 3x1 starts as 2 3 over 6 2; one clockwise turn makes it 6 2 over 2 3.
    EXPECT_EQ(screen->callsNamed("showTurntable").size(), 2u);
    // Top-left to top-right to bottom-right to bottom-left to top-left.
    EXPECT_EQ(row(3), "6 2 4 5");
    EXPECT_EQ(row(4), "2 3 5 4");
    EXPECT_EQ(shownRow(3), "6 2 4 5");
    EXPECT_EQ(shownRow(4), "2 3 5 4");
    EXPECT_FALSE(logic().isMoveRunning());
}

TEST_F(BoardGoalsTest, TheTurntableStaysAfterAnUndoneSwap) {
    start(levelOf(
        kBoard, {{"step", 10}, {"score", 100000}},
        {{"candynumber", 6}, {"turntable", Json::array({{{"row", 3}, {"column", 1}, {"type", 1}}})}}));
    // This lines up only pairs, 4 4 in column 3 and 5 5 in column 4, so the swap is undone and no
    // step is spent.
    swipe(4, 3, 4, 4);
    settle();
    EXPECT_EQ(screen->callsNamed("swapCandy").size(), 2u);  // there and back
    EXPECT_EQ(screen->callsNamed("showTurntable").size(), 1u);
    EXPECT_EQ(row(3), "2 3 4 5");
    EXPECT_EQ(row(4), "6 2 5 4");
    EXPECT_EQ(logic().winCondition.userStep, 0);
}

TEST_F(BoardGoalsTest, GrassSpreadsFromAGrassedExplodedCellToTheExplodedCellsBesideIt) {
    start(levelOf(kBoard, {{"step", 10}, {"othertask", Json::array({{{"type", 1}, {"number", 12}}})}},
                  {{"candynumber", 6}, {"grasslist", Json::array({{{"row", 1}, {"column", 1}}})}}));
    // The cell grassed from the start already counts, so the two cells gained below make at least
    // 3.
    EXPECT_EQ(logic().winCondition.getUserCollectGrassInfo(), 1);
    swipe(2, 3, 1, 3);
    settle();
    auto shows = screen->callsNamed("showGrass");
    ASSERT_GE(shows.size(), 2u);
    EXPECT_EQ(shows[1]["args"], Json::parse(R"([[{"row":1,"column":2},{"row":1,"column":3}],2])"));
    EXPECT_TRUE(screen->hasGrass(1, 2));
    EXPECT_TRUE(screen->hasGrass(1, 3));
    // 2x3 took part in the swap, but the 2 it received did not explode, so no grass reaches it.
    EXPECT_FALSE(screen->hasGrass(2, 3));
    // Every new grass cell flew to the goal panel and was counted there.
    EXPECT_EQ(logic().winCondition.getUserCollectGrassInfo(), logic().logicGrass.getCount());
    // A lower bound, since refilled candies may line up by themselves and spread the grass
    // further.
    EXPECT_GE(logic().logicGrass.getCount(), 3);
    EXPECT_EQ(screen->goalSlots().at({3, 1}).shown, logic().logicGrass.getCount());
}

TEST_F(BoardGoalsTest, ABoxOpensWhenTheLastObstacleOfItsAreaBreaksAndCountsTowardItsGoal) {
    const char* board = R"(
        1/i 1 2 3
        2/i 5 1 6
        3   2 4 5
        6   4 5 4)";
    start(levelOf(
        board, {{"step", 10}, {"othertask", Json::array({{{"type", 2}, {"number", 1}}})}},
        {{"candynumber", 6},
         {"boxlist", Json::array({{{"pos", {{"row", 1}, {"column", 1}}}, {"row", 2}, {"column", 1}}})}}));
    // The run in row 1 breaks the ice at 1x1 only; the box also covers 2x1, so it stays shut.
    swipe(2, 3, 1, 3);
    settle();
    EXPECT_EQ(logic().logicBarr.isExistBarr(1, 1), false);
    EXPECT_TRUE(screen->callsNamed("showBoxAni").empty());
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);

    // Row 2 is now 2 5 2 6: swapping 2x2 with 3x2 lines up three 2s over the second ice.
    ASSERT_EQ(row(2), "2 5 2 6");
    swipe(2, 2, 3, 2);
    settle();
    auto openings = screen->callsNamed("showBoxAni");
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0]["args"][0], Json::parse(R"({"row":1,"column":1})"));
    EXPECT_EQ(logic().winCondition.getUserCollectBox(), 1);
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 2);
}

TEST_F(BoardGoalsTest, TwoOverlappingBoxesBothOpenAndMeetAGoalOfTwo) {
    // The first box covers 1x1 and 2x1, the second 2x1 and 2x2: they share 2x1.
    const char* board = R"(
        1/i 1   2 3
        2/i 5/i 1 6
        3   2   4 5
        6   4   5 4)";
    // The outer row and column are the box's size in cells: 2 down by 1 across from 1x1, then 1
    // down by 2 across from 2x1.
    const Json boxes = Json::array({{{"pos", {{"row", 1}, {"column", 1}}}, {"row", 2}, {"column", 1}},
                                    {{"pos", {{"row", 2}, {"column", 1}}}, {"row", 1}, {"column", 2}}});
    start(levelOf(board, {{"step", 10}, {"othertask", Json::array({{{"type", 2}, {"number", 2}}})}},
                  {{"candynumber", 6}, {"boxlist", boxes}}));
    ASSERT_EQ(logic().logicBox.getBoxList().size(), 2u);
    swipe(2, 3, 1, 3);
    settle();
    EXPECT_TRUE(screen->callsNamed("showBoxAni").empty());

    // Row 2 is now 2 5 2 6: swapping 2x2 with 3x2 lines up three 2s over the shared cell's ice and the
    // second box's own; the shared cell counts for the first box, the other cell opens the second.
    ASSERT_EQ(row(2), "2 5 2 6");
    swipe(2, 2, 3, 2);
    settle();
    auto openings = screen->callsNamed("showBoxAni");
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0]["args"][0], Json::parse(R"({"row":1,"column":1})"));
    EXPECT_EQ(openings[1]["args"][0], Json::parse(R"({"row":2,"column":1})"));
    EXPECT_EQ(logic().winCondition.getUserCollectBox(), 2);
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 2);
}

}  // namespace
}  // namespace zarvoroot::testing
