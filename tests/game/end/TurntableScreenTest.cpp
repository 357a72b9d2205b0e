/*
 * Shows a clockwise turntable on a 2x2 headless board with three candies, a stone and one empty
 * cell, then runs a single frame. The receiver collects the finish reports and the board's text
 * gives the final layout, so both the callbacks and the movement are checked.
 */
#include <gtest/gtest.h>

#include "game/controller/RecordingReceiver.h"
#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// The match relies on one report per cell of every turntable, also for a block with an empty cell.
TEST(TurntableScreen, ABlockWithAnEmptyCellStillReportsItsFourCells) {
    resetBaseConstants();
    engine::World world;
    auto screen = std::make_shared<HeadlessScreen>();
    auto receiver = std::make_shared<RecordingReceiver>();
    screen->setCallBack(receiver);
    auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
    auto candies = std::make_shared<BeanGrid<BeanCandyInfo>>();
    for (int64_t r = 1; r <= 2; ++r)
        for (int64_t c = 1; c <= 2; ++c) {
            (*grid)[r][c] = std::make_shared<BeanSubBoard>(gc::gridtype::SOLID_LIGHT, r, c);
            // Types come out as 3 at 1x1, 5 at 2x1 and 6 at 2x2, all different, so the final text
            // shows which candy went where. Cell 1x2 gets a board cell but no candy.
            if (r != 1 || c != 2)
                (*candies)[r][c] =
                    std::make_shared<BeanCandyInfo>(r * 2 + c, gc::SpecCandyType::NORMAL, r, c);
        }
    screen->initBoard(grid, 2, 2, gc::vstype::GAME_VS_LOCAL);
    screen->initCandy(candies);
    auto stone = std::make_shared<BeanGrid<BeanGridBarrierInfo>>();
    (*stone)[1][2] = std::make_shared<BeanGridBarrierInfo>(1, 2);
    (*stone)[1][2]->addBarrier(gc::BarrierType::STONE);
    screen->initBarrier(stone);

    auto table = std::make_shared<BeanTurntableList>(
        BeanTurntableList{std::make_shared<BeanTurntableInfo>(makePos(1, 1), gc::turntabletype::CLOCKWISE)});
    screen->showTurntable(table);
    // Showing the same table again before the frame must not double the reports: four are
    // expected, not eight.
    screen->showTurntable(table);
    screen->OnUpdate(1.0 / 60);
    std::vector<std::string> reports = receiver->calls;
    // Sorted because the order among the four cells is not part of what is checked.
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<std::string>{"turntableDidFinish 1x1", "turntableDidFinish 1x2",
                                                 "turntableDidFinish 2x1", "turntableDidFinish 2x2"}));
    // The stone and the empty cell moved together, like the candies.
    EXPECT_EQ(screen->boardText(), "5 3\n6 ./s\n");
    // Still reached when a comparison above fails, since EXPECT, unlike ASSERT, does not leave the
    // test.
    resetBaseConstants();
}

}  // namespace
}  // namespace zarvoroot::testing
