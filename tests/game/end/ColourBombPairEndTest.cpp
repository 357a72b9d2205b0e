// A swap of two colour bombs whose sweep outlasts what it blows: the board comes to rest while the last
// rings are still due. A game the swap wins sends its result once, and a board left without a move is
// looked at again once the sweep is over; on the headless screen and on the game screen.
#include <ostream>
#include <string>
#include <tuple>

#include "EndFixture.h"
#include "support/ArtGame.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

struct PairEndCase {
    const char* name;
    const char* board;
    // The swipe from the first colour bomb onto the second; the sweep's rings are centred on the first.
    int64_t r1, c1, r2, c2;
    int64_t steps, score;
};

// On the small boards the first rings blow every candy and the later ones blow nothing: the cleared cells
// fall and the game is won before the sweep is over. With steps left the step reward follows. From the
// corner of a 9 by 9 board the last ring blows the far row and column, and its fall decides the game.
const PairEndCase kWins[] = {
    {"ThreeByThree", "1 2 3\n* * 1\n2 3 1", 2, 1, 2, 2, 1, 60},
    {"ThreeByThreeWithReward", "1 2 3\n* * 1\n2 3 1", 2, 1, 2, 2, 3, 60},
    {"OneRow", "1 * * 2", 1, 2, 1, 3, 1, 60},
    {"Corner", R"(
        * * 1 2 3 4 5 1 2
        3 4 5 1 2 3 4 5 1
        1 2 3 4 5 1 2 3 4
        4 5 1 2 3 4 5 1 2
        2 3 4 5 1 2 3 4 5
        5 1 2 3 4 5 1 2 3
        3 4 5 1 2 3 4 5 1
        1 2 3 4 5 1 2 3 4
        4 5 1 2 3 4 5 1 2
    )",
     1, 1, 1, 2, 1, 60},
};

void PrintTo(const PairEndCase& k, std::ostream* os) {
    *os << k.name;
}

class ColourBombPairWinTest : public ::testing::TestWithParam<std::tuple<PairEndCase, bool>> {};

TEST_P(ColourBombPairWinTest, TheGameSendsItsResultOnce) {
    const auto& [k, headless] = GetParam();
    ArtGame g(headless);
    g.start(levelOf(k.board, {{"step", k.steps}, {"score", k.score}}));
    g.logic().candySwapCallBack(makePos(k.r1, k.c1), makePos(k.r2, k.c2));
    int frames = 0;
    for (; frames < 3000 && g.results == 0; ++frames) g.step();
    ASSERT_EQ(g.results, 1) << "no result within " << frames << " frames";
    EXPECT_TRUE(g.logic().winCondition.isWin());
    // Nothing more is sent once the screen has nothing left to show.
    for (int i = 0; i < 600; ++i) g.step();
    EXPECT_EQ(g.results, 1);
    EXPECT_FALSE(g.logic().isMoveRunning());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ColourBombPairWinTest,
                         ::testing::Combine(::testing::ValuesIn(kWins), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Headless" : "GameScreen");
                         });

// One column of three colour bombs over a wrapped candy: the sweep from the top blows the five cells with
// its first five rings, and the quiet board after their fall has no move and is reshuffled while rings 7
// to 9 are due. With this seed the reshuffle gives no move either; a level without a time limit, which
// only a move can end, is reshuffled again once the sweep is over.
TEST(ColourBombPairReshuffleTest, ABoardLeftWithoutAMoveDuringTheSweepIsReshuffledAfterItOnBothScreens) {
    const Json level = {
        {"randseed", 50027},
        {"vstype", gc::vstype::GAME_VS_LOCAL},
        {"level", 1},
        {"candynumber", 5},
        {"boardrow", 5},
        {"boardcolumn", 1},
        {"wincondition", {{"score", 3800}, {"step", 13}}},
        {"candylist",
         {{{"row", 1}, {"column", 1}, {"type", 0}, {"subtype", gc::SpecCandyType::RAY}},
          {{"row", 2}, {"column", 1}, {"type", 0}, {"subtype", gc::SpecCandyType::RAY}},
          {{"row", 3}, {"column", 1}, {"type", 0}, {"subtype", gc::SpecCandyType::RAY}},
          {{"row", 4}, {"column", 1}, {"type", 2}, {"subtype", gc::SpecCandyType::PACKING}}}}};
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start(level);
        g.logic().candySwapCallBack(makePos(1, 1), makePos(2, 1));
        // The move, its reshuffles and their colours all shown.
        int quiet = 0;
        for (int i = 0; i < 3000 && quiet < 120; ++i) {
            g.step();
            quiet = g.still() ? quiet + 1 : 0;
        }
        ASSERT_GE(quiet, 120) << "the board does not come to rest";
        ASSERT_EQ(g.logic().gameState, gameState::GAME_STATE_RUNNING);
        EXPECT_TRUE(g.logic().getCanMove()) << "the board at rest has no move";
    }
}

}  // namespace
}  // namespace zarvoroot::testing
