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
// Six colours, one column: the top candy can take the roped candy's colour only after a reshuffle has
// given the second candy another colour than its 4, so one reshuffle never gives it a move.
constexpr const char* kTwoReshuffles = "1\n4\n4/r\n2";

TEST(ReshuffleGameTest, ATimedLevelWithoutAMoveIsNotReshuffledAndIsLostAtItsTimeLimitOnBothScreens) {
    const std::pair<const char*, int64_t> boards[] = {{kRoped, 3}, {kColumn, 3}, {kTwoReshuffles, 6}};
    for (const auto& [board, colours] : boards)
        for (bool headless : {false, true}) {
            SCOPED_TRACE(std::string(board) + (headless ? ", headless screen" : ", game screen"));
            ArtGame g(headless);
            g.start(levelOf(board, {{"time", 10}, {"score", 1000}}, {{"candynumber", colours}}));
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

// Without a time limit nothing but a move ends the level: the board is reshuffled until its colours give
// it a move, which takes more than one reshuffle, and the level is played to its end.
TEST(ReshuffleGameTest,
     AnUntimedLevelThatOneReshuffleCannotHelpIsReshuffledAgainAndPlayedToItsEndOnBothScreens) {
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start(levelOf(kTwoReshuffles, {{"step", 5}, {"score", 100000}}, {{"candynumber", 6}}));
        for (int i = 0; i < 6000 && g.results == 0; ++i) {
            if (g.still() && g.logic().gameState == gameState::GAME_STATE_RUNNING) g.swipe();
            g.step();
        }
        int64_t reshuffles = 0;
        for (size_t at = g.output.find("rearrange"); at != std::string::npos;
             at = g.output.find("rearrange", at + 1))
            ++reshuffles;
        EXPECT_GE(reshuffles, 2);
        EXPECT_GT(g.swipes, 0);
        EXPECT_EQ(g.results, 1);
        EXPECT_EQ(g.logic().gameState, gameState::GAME_STATE_GAME_OVER);
    }
}

// A duel of one column whose seed gives it a move at the start: its moves often leave it without one. Every
// reshuffle is that of a quiet-board check finding no move, or of one refused while the last reshuffle
// was shown; the duel's clock, not a reshuffle, ends a board left without a move.
TEST(ReshuffleGameTest, ADuelIsReshuffledOnlyByItsChecksOnBothScreens) {
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start({{"randseed", 4},
                 {"vstype", gc::vstype::GAME_VS_ONLINE},
                 {"level", 1},
                 {"candynumber", 3},
                 {"boardrow", 5},
                 {"boardcolumn", 1},
                 {"wincondition", {{"time", 30}, {"score", 100000}}}});
        g.send(gc::optype::OPTYPE_GAME_MATCH_FINISH);
        for (int i = 0; i < 2400 && g.logic().gameState != gameState::GAME_STATE_GAME_OVER; ++i) {
            if (g.still() && g.logic().gameState == gameState::GAME_STATE_RUNNING) g.swipe();
            g.step();
        }
        auto lines = [&](std::string_view text) {
            int64_t n = 0;
            for (const auto& line : g.world.log().lines()) n += line.text.find(text) != std::string::npos;
            return n;
        };
        int64_t reshuffles = 0;
        for (size_t at = g.output.find("rearrange"); at != std::string::npos;
             at = g.output.find("rearrange", at + 1))
            ++reshuffles;
        const int64_t checks = lines("no move is left") - lines("the last reshuffle is still being shown");
        EXPECT_GT(g.swipes, 0);
        EXPECT_GT(checks, 0);
        EXPECT_EQ(reshuffles, checks + lines("refused while the last one was shown follows"));
        EXPECT_EQ(g.logic().gameState, gameState::GAME_STATE_GAME_OVER);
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
