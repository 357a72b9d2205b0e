// Whole level games on the game screen with the runner's art, stepped in frames of seconds, as a host
// that stalls (a lock screen, a busy device) steps it. Several one-second ticks then fall in one frame,
// so the idle hint and highlight come while candies are still gliding, falling, bouncing or exploding;
// every move must still come to its end, with a sound board after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ArtGame.h"
#include "support/AutoPlayer.h"

namespace zarvoroot::testing {
namespace {

constexpr int64_t kMaxFrames = 3000;

// Plays the game now started to its end, swiping the move search's first move whenever the board comes
// to rest and checking the board each time; the first fault, or empty.
std::string playToEnd(ArtGame& game) {
    bool wasStill = false;
    for (int64_t i = 0; i < kMaxFrames; ++i) {
        if (game.results > 0) {
            for (int64_t j = 0; j < kMaxFrames && game.busy(); ++j) game.step();
            return game.busy() ? "the screen still waits after the game's end" : "";
        }
        const bool now = game.still();
        if (now && !wasStill) {
            if (std::string fault = game.checkBoard(); !fault.empty())
                return fault + " after frame " + std::to_string(i);
            if (!game.swipe()) return "no move on a running board";
        }
        wasStill = now;
        game.step();
    }
    return "no end within " + std::to_string(kMaxFrames) + " frames, after " + std::to_string(game.swipes) +
           " swipes";
}

class LongFrameGamesTest : public ::testing::TestWithParam<double> {};

TEST_P(LongFrameGamesTest, EveryMoveEndsWithASoundBoardAndTheGameReachesItsEnd) {
    for (auto shape : {AutoPlayer::Shape::Full, AutoPlayer::Shape::Holes, AutoPlayer::Shape::Turntables,
                       AutoPlayer::Shape::Obstacles})
        for (int64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(std::string(AutoPlayer::name(shape)) + " board, seed " + std::to_string(seed));
            ArtGame game(false, GetParam());
            const Json level = AutoPlayer::makeLevel(seed, shape, AutoPlayer::Goal::Score);
            game.start(level);
            EXPECT_EQ(playToEnd(game), "");
            EXPECT_EQ(game.results, 1);
            EXPECT_GT(game.swipes, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Seconds, LongFrameGamesTest, ::testing::Values(1.5, 2.0, 2.5, 3.0, 3.5),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Frame" + std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

}  // namespace
}  // namespace zarvoroot::testing
