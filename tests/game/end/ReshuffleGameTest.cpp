// Whole games on boards that start without a move and take no colour bomb: where a reshuffle follows the
// set-up, in what order the screen and the host hear of it, and how a timed level without a move ends.
#include "EndFixture.h"
#include "support/ArtGame.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// Four roped candies beside two plain ones: the draw rule refuses the plain cells the colour a swap would
// need. One column: no colour bomb has a right neighbour, new colours could give it a move.
constexpr const char* kRoped = "1/r 1/r 2\n1/r 1/r 3";
constexpr const char* kColumn = "1\n2\n3\n1\n2";

TEST(ReshuffleGameTest, ATimedLevelWithoutAMoveIsNotReshuffledAndIsLostAtItsTimeLimitOnBothScreens) {
    for (const char* board : {kRoped, kColumn})
        for (bool headless : {false, true}) {
            SCOPED_TRACE(std::string(board) + (headless ? ", headless screen" : ", game screen"));
            ArtGame g(headless);
            g.start(levelOf(board, {{"time", 10}, {"score", 1000}}, {{"candynumber", 3}}));
            int frames = 0;
            for (; frames < 1200 && g.results == 0; ++frames) g.step();
            EXPECT_EQ(g.results, 1);
            EXPECT_EQ(g.logic().gameState, gameState::GAME_STATE_GAME_OVER);
            EXPECT_FALSE(g.logic().winCondition.isWin());
            EXPECT_EQ(g.logic().winCondition.getRemainingTime(), 0);
            // Ten seconds of frames, and the result's own animation.
            EXPECT_GE(frames, 600);
            EXPECT_LT(frames, 720);
            EXPECT_EQ(g.output.find("rearrange"), std::string::npos);
        }
}

class ReshuffleSetUpTest : public EndGameTest {};

TEST_F(ReshuffleSetUpTest, TheReshuffleAfterASetUpComesWithTheNextFrameAfterTheBoardAndTheDrawnNotice) {
    // Without a time limit nothing but a move ends the level, so the column is reshuffled.
    start(levelOf(kColumn, {{"score", 1000}}, {{"candynumber", 3}}));
    const std::string sound = "host " + std::to_string(gc::appop::APP_OP_SOUND_CONTROL);
    const std::string drawn = "host " + std::to_string(gc::appop::APP_OP_GAME_DRAW_FINISH);
    ASSERT_NE(firstAt(sound), -1);
    ASSERT_NE(firstAt("screen initCandy"), -1);
    EXPECT_LT(firstAt("screen initCandy"), firstAt(drawn));
    EXPECT_LT(firstAt(drawn), firstAt(sound));
    EXPECT_LT(firstAt(sound), firstAt("screen showNewCandy"));
    // The screen got the board as the level set it up, before its new colours.
    for (const auto& call : screen->calls())
        if (call["screen"] == "initCandy") {
            const Json& grid = call["args"][0];
            EXPECT_EQ(grid["1"]["1"]["type"], 1);
            EXPECT_EQ(grid["2"]["1"]["type"], 2);
            EXPECT_EQ(grid["3"]["1"]["type"], 3);
        }
}

TEST_F(ReshuffleSetUpTest, ASwapBeforeTheFirstFrameIsSwappedBackBeforeTheReshuffleAfterTheSetUp) {
    send(startMessage(levelOf(kColumn, {{"score", 1000}}, {{"candynumber", 3}})));
    swipe(1, 1, 2, 1);
    settle();
    ASSERT_NE(firstAt("screen swapCandy"), -1);
    EXPECT_GT(firstAt("screen showNewCandy"), lastAt("screen swapCandy"));
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
}

}  // namespace
}  // namespace zarvoroot::testing
