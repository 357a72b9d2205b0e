// Score pop-ups: the animation of the value over the cell, and a pool that grows to the most shown at
// once.
#include "game/screen/ScreenFixture.h"

namespace zarvoroot::testing {
namespace {

// Shows scores through the screen and looks at the pop-ups through the score facade, with art
// loaded so that values have animations.
class ScoreTest : public ScreenTest {
  protected:
    ScoreTest() : ScreenTest(bannerArt()) {}
    ScoreInterface& scores() { return screen->scores(); }
};

TEST_F(ScoreTest, APopUpPlaysTheValuesAnimationOverItsCellAndGoesBackWhenItEnds) {
    screen->showScore(makePos(2, 3), 60);
    // A value of zero and a missing cell show nothing, so only the first call counts.
    screen->showScore(makePos(2, 3), 0);
    screen->showScore(nullptr, 60);
    ASSERT_EQ(scores().playing(), 1u);
    const Score* s = scores().playingAt(0);
    EXPECT_EQ(s->scoreObj().nowAnimationName, "txt_60");
    EXPECT_TRUE(s->scoreObj().isshow);
    EXPECT_EQ(layerOf(s->scoreObj()), UIGlobal::layer_num::L_N_BOMB_SCORE);
    EXPECT_EQ(const_cast<Score*>(s)->rootNode().GetLocalPosition(), screen->board().getBasePoint(2, 3));
    // The animation fills five of these frames: it still plays after four and is over in the
    // fifth. The pop-up can be read afterwards because it lives on in the pool.
    frames(4, kArtFrame);
    EXPECT_EQ(scores().playing(), 1u);
    frames(1, kArtFrame);
    EXPECT_EQ(scores().playing(), 0u);
    EXPECT_FALSE(s->scoreObj().isshow);
    EXPECT_EQ(scores().pooled(), ScoreInterface::kPoolSize);
}

TEST_F(ScoreTest, ManyScoresInOneFrameGrowThePool) {
    // The cells repeat after 36 pop-ups, and none displaces another.
    for (int i = 0; i < 82; ++i) screen->showScore(makePos(1 + i % 6, 1 + i / 6 % 6), 60);
    EXPECT_EQ(scores().pooled(), 0u);
    EXPECT_EQ(scores().playing(), 82u);
    frames(5, kArtFrame);
    EXPECT_EQ(scores().playing(), 0u);
    EXPECT_EQ(scores().pooled(), 82u);
}

TEST_F(ScoreTest, AValueWithoutItsAnimationIsOverAtOnceAndAResetLeavesPopUpsPlaying) {
    screen->showScore(makePos(1, 1), 61);
    screen->showScore(makePos(1, 1), 60);
    screen->reset();
    // The pop-up for 61 has dropped out, which leaves the later one at index 0, untouched by the
    // reset.
    frames(2, kArtFrame);
    EXPECT_EQ(scores().playing(), 1u);
    EXPECT_EQ(scores().playingAt(0)->scoreObj().nowAnimationName, "txt_60");
}

}  // namespace
}  // namespace zarvoroot::testing
