/*
 * Drives the debug entry points of the candy and ray facades and checks what they leave on the
 * board. Each test calls an entry directly, then reads a widget's stage, position or animation,
 * the rays currently listed, the log, or the report lines that frames() returns while it advances
 * the screen. The glide entry owes no finish report, while the ray entry starts explosions that do
 * report.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/screen/ScreenFixture.h"

namespace zarvoroot::testing {
namespace {

namespace st = candystage;

// The candy and ray facades' entries for the debug harness, on the game screen's 6 by 6 board.
class CandyDebugEntriesTest : public ScreenTest {
  protected:
    CandyInterface& candies() { return screen->candies(); }
    CandyPtr candy(int64_t r, int64_t c) { return candies().getCandy(r, c); }
    const Ray& ray() { return *screen->rays().getRay(); }
    // Gives the animation name of each listed ray in list order, so a test can check both which
    // ray was picked for an end cell and the order of the ends.
    std::vector<std::string> shownLines() {
        std::vector<std::string> out;
        for (const auto& line : ray().rayList) out.push_back(line->spine->playing());
        return out;
    }
};

TEST_F(CandyDebugEntriesTest, MoveCandyGlidesWithoutReportAndLeavesTheGridAsItWas) {
    CandyPtr moved = candy(2, 3);
    CandyPtr standing = candy(4, 5);
    candies().moveCandy(2, 3, 4, 5);
    EXPECT_EQ(moved->stage, st::CANDY_MOVEING);
    // The glide to 4x5 ends within these 60 frames and sends nothing. Grid slot, row and column
    // stay on 2x3, so the widget is now drawn on one cell and registered under another.
    EXPECT_TRUE(frames(60).empty());
    EXPECT_EQ(moved->position, cellPoint(4, 5));
    EXPECT_EQ(candy(2, 3), moved);
    EXPECT_EQ(candy(4, 5), standing);
    EXPECT_EQ(moved->row, 2);
    EXPECT_EQ(moved->column, 3);
    candies().moveCandy(12, 1, 1, 1);  // outside the pool: no widget, nothing
    EXPECT_EQ(candy(1, 1)->stage, st::CANDY_IDLE);
}

TEST_F(CandyDebugEntriesTest, AnimationEntriesPlayEndAndHideTheCellsWidget) {
    baseConstants().is_debug = true;
    candies().startCandyAniByName("random_nor_3", true, 0, 2, 3);
    EXPECT_TRUE(world.log().contains("startCandyAniByName name:random_nor_3"));
    EXPECT_EQ(candy(2, 3)->stage, st::CANDY_PLAY_ANI);
    EXPECT_EQ(candy(2, 3)->candylayer->spine->playing(), "random_nor_3");
    // Ending the animation clears the playing name and makes the widget idle, but leaves it shown;
    // hiding is a separate call.
    candies().endCandyAni(2, 3);
    EXPECT_EQ(candy(2, 3)->stage, st::CANDY_IDLE);
    EXPECT_EQ(candy(2, 3)->candylayer->spine->playing(), "");
    EXPECT_TRUE(candy(2, 3)->isShown());
    candies().hideCandy(2, 3);
    EXPECT_FALSE(candy(2, 3)->isShown());
    // A cell without a widget: nothing.
    candies().startCandyAniByName("random_nor_3", false, 0, 12, 1);
    candies().endCandyAni(12, 1);
    candies().hideCandy(0, 3);
}

TEST_F(CandyDebugEntriesTest, StartCandyRayExplodesTheEndsThenTheStartAndDrawsRaysFromTheStart) {
    baseConstants().is_debug = true;
    auto start = bomb(3, 3, GameConstants::BombType::NORMAL);
    const std::vector<BeanBombInfoPtr> ends = {bomb(5, 1, GameConstants::BombType::NORMAL),
                                               bomb(1, 6, GameConstants::BombType::NORMAL)};
    candies().startCandyRay(start, &ends);
    // The explosions start in list order, the start record last.
    std::vector<std::string> started;
    for (const auto& line : world.log().lines())
        if (line.text.find("startAni bomb_nor_") != std::string::npos) started.push_back(line.text);
    // Fatal on a mismatch, because the next lines index the vector.
    ASSERT_EQ(started.size(), 3u);
    EXPECT_NE(started[0].find("row = 5; column = 1"), std::string::npos);
    EXPECT_NE(started[1].find("row = 1; column = 6"), std::string::npos);
    EXPECT_NE(started[2].find("row = 3; column = 3"), std::string::npos);
    // One ray for each end and none for the start record: 5x1 gets the first name and 1x6 the
    // second, in the order of ends.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"ray_line_9", "ray_line_4"}));
    EXPECT_EQ(ray().rayList[0]->_pos->x, cellPoint(3, 3).x);
    EXPECT_EQ(ray().rayList[0]->_pos->y, cellPoint(3, 3).y);
    std::set<std::string> reports;
    // Cuts the frame number off, so "60: candyBombDidFinish 5x1" becomes "candyBombDidFinish 5x1".
    // The set then compares which reports came, whatever their order.
    for (const auto& line : frames(120)) reports.insert(line.substr(line.find(' ') + 1));
    EXPECT_EQ(reports, (std::set<std::string>{"candyBombDidFinish 5x1", "candyBombDidFinish 1x6",
                                              "candyBombDidFinish 3x3"}));
    EXPECT_FALSE(candy(3, 3)->isShown());
}

TEST_F(CandyDebugEntriesTest, StartCandyRayWithoutStartOrEndsDoesNothing) {
    const std::vector<BeanBombInfoPtr> ends = {bomb(5, 1, GameConstants::BombType::NORMAL)};
    candies().startCandyRay(nullptr, &ends);
    candies().startCandyRay(bomb(3, 3, GameConstants::BombType::NORMAL), nullptr);
    EXPECT_TRUE(ray().rayList.empty());
    EXPECT_TRUE(frames(120).empty());
    EXPECT_TRUE(candy(5, 1)->isShown());
}

TEST_F(CandyDebugEntriesTest, TheRayDemonstrationBurstsFromSixSixToSevenCells) {
    baseConstants().is_debug = true;
    screen->rays().show();
    EXPECT_TRUE(world.log().contains("RayInterface:show"));
    // The order counts, and a name may recur: ray_line_5 is drawn for both the first and the
    // fourth cell.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"ray_line_5", "ray_line_11", "ray_line_6", "ray_line_5",
                                                      "ray_line_8", "ray_line_12", "ray_line_1"}));
    for (const auto& line : ray().rayList) {
        EXPECT_EQ(line->_pos->x, cellPoint(6, 6).x);
        EXPECT_EQ(line->_pos->y, cellPoint(6, 6).y);
    }
    screen->rays().hide();
    EXPECT_TRUE(ray().rayList.empty());
}

}  // namespace
}  // namespace zarvoroot::testing
