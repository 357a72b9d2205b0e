// The board at rest as both screens show it, and the board check that compares it with the logic.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/end/EndFixture.h"
#include "support/ArtGame.h"
#include "support/BoardCheck.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// A match controller on a board given as text.
class BoardCheckTest : public EndTest {};

TEST_F(BoardCheckTest, ReportsEveryFaultAndIsDoubtfulOnlyWhenEachIs) {
    // (2,1) lies under a hole: no fall reaches it, which may be the level's own doing.
    load(R"(
        # 1
        . 2)");
    using Shown = std::map<std::pair<int64_t, int64_t>, std::pair<int64_t, int64_t>>;
    const Shown held = {{{1, 2}, {1, gc::SpecCandyType::NORMAL}}, {{2, 2}, {2, gc::SpecCandyType::NORMAL}}};
    Shown stale = held;
    stale[{2, 1}] = {0, gc::SpecCandyType::RAY};
    stale[{2, 2}] = {3, gc::SpecCandyType::NORMAL};
    struct Case {
        const char* name;
        Shown shown;
        std::string what;
        bool doubtful;
    };
    const Case cases[] = {
        {"the screen shows what the logic holds", held, "a playable cell holds no candy at row 2 column 1",
         true},
        {"the screen shows a candy in the empty cell and another colour after it", stale,
         "a playable cell holds no candy at row 2 column 1\n"
         "the screen shows a candy where there is none at row 2 column 1\n"
         "the screen shows another candy at row 2 column 2",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = boardcheck::check(
            *logic, [&](int64_t r, int64_t col) -> std::optional<std::pair<int64_t, int64_t>> {
                auto it = c.shown.find({r, col});
                if (it == c.shown.end()) return std::nullopt;
                return it->second;
            });
        EXPECT_EQ(fault.what, c.what);
        EXPECT_EQ(fault.doubtful, c.doubtful);
    }
}

TEST(ShownBoardTest, AColourBombFiredInACellThatNoFallReachesLeavesThatCellEmptyOnBothScreens) {
    // Column 1 lies under a hole and its neighbour passes candies straight down through a cell without
    // type, so nothing ever slides into it. The swipe 2x1 -> 3x1 fires the colour bomb at 3x1 on the 2s.
    const char* board = R"(
        # 3
        * -
        2 2)";
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start(levelOf(board, {{"step", 10}, {"score", 100000}}));
        for (int i = 0; i < 600 && !g.still(); ++i) g.step();
        ASSERT_TRUE(g.still());
        g.logic().candySwapCallBack(makePos(2, 1), makePos(3, 1));
        for (int i = 0; i < 6000 && (i < 2 || !g.still()); ++i) g.step();
        ASSERT_TRUE(g.still());
        ASSERT_FALSE(g.logic().logicCandy._getCandy(3, 1));
        const auto shown = headless ? boardcheck::shownOn(*g.headlessScreen) : boardcheck::shownOn(*g.screen);
        EXPECT_EQ(boardcheck::check(g.logic(), shown, boardcheck::Scope::Screen).what, "");
        const auto level = boardcheck::check(g.logic(), shown);
        EXPECT_EQ(level.what,
                  "a playable cell holds no candy at row 2 column 1\n"
                  "a playable cell holds no candy at row 3 column 1");
        EXPECT_TRUE(level.doubtful);
    }
}

TEST(ShownBoardTest, ATurntableTurnsTheEmptyCellOfACellThatNoFallReachesIntoAnOpenColumnOnBothScreens) {
    // Column 1 lies under a stone over a cell without type: nothing falls or slides into (3,1). The swipe
    // 2x3 -> 3x3 blows row 3; after the fall, the clockwise turntable at (3,1) turns the empty (3,1) into
    // (3,2) and matches nothing, so no fall follows and (3,2) stays empty under candies.
    const char* board = R"(
        ./s 2 3
        -   4 1
        1   1 2
        3   4 5)";
    const Json table = Json::array({{{"row", 3}, {"column", 1}, {"type", gc::turntabletype::CLOCKWISE}}});
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start(levelOf(board, {{"step", 10}, {"score", 100000}}, {{"turntable", table}}));
        for (int i = 0; i < 600 && !g.still(); ++i) g.step();
        ASSERT_TRUE(g.still());
        g.logic().candySwapCallBack(makePos(2, 3), makePos(3, 3));
        for (int i = 0; i < 6000 && (i < 2 || !g.still()); ++i) g.step();
        ASSERT_TRUE(g.still());
        EXPECT_TRUE(g.world.log().contains("turntableDidFinish"));
        const auto shown = headless ? boardcheck::shownOn(*g.headlessScreen) : boardcheck::shownOn(*g.screen);
        EXPECT_EQ(boardcheck::check(g.logic(), shown, boardcheck::Scope::Screen).what, "");
        const auto level = boardcheck::check(g.logic(), shown);
        EXPECT_EQ(level.what, "a playable cell holds no candy at row 3 column 2");
        EXPECT_TRUE(level.doubtful);
    }
}

}  // namespace
}  // namespace zarvoroot::testing
