// Long, huge and unusable time steps given to the two sequence players.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/common/asynctexture/SequenceFrameTest.h"
#include "zarvoroot/common/script/quorinutility/TextureReader.h"

namespace zarvoroot {
namespace {

// The values C++ comparisons and conversions handle worst: NaN compares false with everything, and
// neither infinity nor the largest double fits an int64_t.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// Puts the same picture under three names, so the tests can tell frames apart by order number and
// path but not by what they show.
class SequenceStepTest : public testing::SequenceFrameTest {
  protected:
    void SetUp() override {
        SequenceFrameTest::SetUp();
        const std::string image = *world.files().read("docs:colour/frame0001.png");
        // The digit follows "000", giving frame0001 to frame0003, which is what the "%04d"
        // patterns below ask for; a tenth frame would break that.
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(world.files().write("root:three/frame000" + std::to_string(i) + ".png", image));
    }
    // Three frames, numbered from 1, at 30 fps: a pass lasts 0.1 s.
    void loadThree(AsyncTexture& player, bool loop) {
        // A failed ASSERT leaves just this helper, not the test that called it, and needs a
        // function that returns void.
        ASSERT_TRUE(player.SequentialLoad(30, loop, 1, "root:three/frame%04d.png"));
        player.AutoSkip();
    }
};

TEST_F(SequenceStepTest, ALongStepCountsItsPassesAndKeepsWhatIsLeftAlike) {
    AsyncTexture player;
    loadThree(player, true);
    // Asked before the step is taken: 1.0 s over a pass of 0.1 s is 10. Update then reports 10 as
    // well, not 20, so the question itself did not move the player.
    EXPECT_EQ(player.GetNextLoopCount(1.0), 10);
    AsyncTexture::Frame f = player.Update(1.0);
    EXPECT_EQ(player.GetLoopCount(), 10);
    EXPECT_EQ(f.order, 1);
    // Ten whole passes leave nothing but rounding. That remainder has to land just above 0; just
    // below the end of a pass it would show frame 3 in place of frame 1.
    EXPECT_GE(player.accTime, 0);
    EXPECT_LT(player.accTime, 1e-9);

    // A pass and a half, taken from a time just short of the end.
    player.SetAccTime(0.09);
    // 0.09 + 0.16 = 0.25 s, which is two passes and 0.05 s over. The count goes from 10 to 12, and
    // 0.05 s at 30 fps is 1.5 frames, so the second frame is due.
    f = player.Update(0.16);
    EXPECT_EQ(player.GetLoopCount(), 12);
    EXPECT_NEAR(player.accTime, 0.05, 1e-12);
    EXPECT_EQ(f.order, 2);
}

TEST_F(SequenceStepTest, AHugeStepHoldsTheLoopCountAtItsLargest) {
    AsyncTexture player;
    loadThree(player, true);
    // 1e300 s is about 1e301 passes, far beyond int64_t. Converting such a double straight to an
    // integer is undefined in C++, so the count has to be held at the limit before any conversion.
    EXPECT_EQ(player.GetNextLoopCount(1e300), INT64_MAX);
    AsyncTexture::Frame f = player.Update(1e300);
    EXPECT_EQ(player.GetLoopCount(), INT64_MAX);
    // At this size a double cannot resolve single frames, so no particular frame is expected, just
    // one that exists and a time inside the pass.
    EXPECT_GE(f.order, 1);
    EXPECT_LE(f.order, 3);
    EXPECT_GE(player.accTime, 0);
    EXPECT_LT(player.accTime, player.GetTotalTime());
    // Ten more passes on a full count would overflow a signed integer; the count has to stay where
    // it is.
    player.Update(1.0);
    EXPECT_EQ(player.GetLoopCount(), INT64_MAX);
    EXPECT_EQ(player.GetNextLoopCount(1e300), INT64_MAX);
}

TEST_F(SequenceStepTest, AStepThatIsNotATimeIsRefusedAndChangesNothing) {
    for (double step : {kNaN, kInf, -kInf, -1e300, -0.01}) {
        AsyncTexture player;
        loadThree(player, true);
        // 0.04 s at 30 fps is 1.2 frames, so the player stands on frame 2, away from the start. A
        // refused step that reset the player would show up as frame 1.
        player.Update(0.04);
        settle();
        // A step of 0 reads the current frame without moving on, which gives a picture to compare
        // with after the refused step.
        AsyncTexture::Frame before = player.Update(0);
        ASSERT_NE(before.rgb, nullptr);
        const double time = player.accTime;
        const int64_t loops = player.GetLoopCount(), current = player.currentOrder;
        // Emptied here so that the refusal found below was written by the Update that follows, not
        // by the loading above.
        world.log().clear();

        AsyncTexture::Frame f = player.Update(step);
        EXPECT_TRUE(world.log().contains("step refused", engine::LogLevel::Error)) << step;
        EXPECT_EQ(f.order, before.order) << step;
        EXPECT_EQ(f.rgb, before.rgb) << step;
        EXPECT_TRUE(f.playing) << step;
        EXPECT_EQ(player.GetNextLoopCount(step), loops) << step;
        // Setting the time follows the same rule as stepping: an unusable value leaves time, loop
        // count and frame as they were, compared exactly and not within a tolerance.
        player.SetAccTime(step);
        EXPECT_EQ(player.accTime, time) << step;
        EXPECT_EQ(player.GetLoopCount(), loops) << step;
        EXPECT_EQ(player.currentOrder, current) << step;
    }
}

// A step past the next frame, however long, even endless, moves the reader one frame on; one that is no
// time of 0 or more is refused and taken as a step of 0.
TEST_F(SequenceStepTest, TheReaderMovesAnEndlessStepOneFrameAndTakesAStepThatIsNotATimeAsZero) {
    TextureReader reader;
    // The reader files its time under folder and pattern, with the "%04d" turned into four
    // question marks. The at() calls below throw if this spelling differs from the reader's.
    const std::string key = "root:three/frame????.png";
    ASSERT_TRUE(reader.GetTexture("root:three", "frame%04d.png", 0.04, 30, false, 1));
    struct Case {
        double step;
        bool refused;
        int64_t frame;  // due after the step: frame 2 is the one shown now
    } cases[] = {
        {kInf, false, 3}, {kMax, false, 3},  {kNaN, true, 2},
        {-kInf, true, 2}, {-1e300, true, 2}, {-0.01, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step);
        // Both readers are copies of the same starting state, so one case cannot carry its time
        // over into the next.
        TextureReader reference = reader;
        // The yardstick is an ordinary step: 0 for a refused case, else one frame of 1/30 s. From
        // 0.04 s that gives about 0.0733 s, or 2.2 frames, so frame 3 is due.
        const auto want =
            reference.GetTexture("root:three", "frame%04d.png", c.refused ? 0 : 1.0 / 30, 30, false, 1);
        ASSERT_TRUE(want);
        world.log().clear();
        TextureReader stepped = reader;
        const auto got = stepped.GetTexture("root:three", "frame%04d.png", c.step, 30, false, 1);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->second, c.frame);
        EXPECT_EQ(got->second, want->second);
        EXPECT_EQ(got->first->path(), want->first->path());
        EXPECT_EQ(world.log().contains("step refused", engine::LogLevel::Error), c.refused);
        // The filed time must match the yardstick too, so an endless step leaves no infinite or
        // leftover time behind for the next call.
        EXPECT_EQ(stepped.accTimes.at(key), reference.accTimes.at(key));
        EXPECT_EQ(stepped.GetLoopCount(), 0);
    }
    // A frame rate that is not a finite number gives no texture at all, even with a step of 0;
    // unlike a bad step it is not replaced by a usable value.
    for (double fps : {kInf, kNaN})
        EXPECT_FALSE(reader.GetTexture("root:three", "frame%04d.png", 0, fps, true, 1));
}

// Every player and every step: what comes back is a frame of the sequence, or the end of a sequence
// that does not loop, and the player's time stays within one pass.
TEST_F(SequenceStepTest, EveryStepGivesAFrameWithinTheSequence) {
    // Mixes ordinary steps with edges: 5e-324 is the smallest positive double, 9.2e18 lies just
    // under the int64_t limit, 1.8e19 just under the uint64_t one, and the last value just short
    // of a whole pass.
    const std::vector<double> steps = {0,     1.0 / 30, 0.1,    1.0,     1e9,    1e300,  kMax,
                                       -kMax, -1e300,   -1e-9,  -0.02,   kNaN,   -kNaN,  kInf,
                                       -kInf, 5e-324,   1e-300, 2.5e-16, 9.2e18, 1.8e19, 0.0999999999999999};
    struct Player {
        const char* name;
        bool loop, autoskip;
    };
    for (const Player& kind : {Player{"looping", true, false}, Player{"looping, auto-skip", true, true},
                               Player{"once", false, false}, Player{"once, auto-skip", false, true}}) {
        // One player and one reader take the whole list in turn, so each step starts from the
        // state the one before it left, including a loop count already at its limit.
        AsyncTexture player;
        ASSERT_TRUE(player.SequentialLoad(30, kind.loop, 1, "root:three/frame%04d.png"));
        if (kind.autoskip) player.AutoSkip();
        TextureReader reader;
        for (double step : steps) {
            SCOPED_TRACE(::testing::Message() << kind.name << ", step " << step);
            const int64_t before = player.GetLoopCount();
            AsyncTexture::Frame f = player.Update(step);
            if (f.order != -1) {
                EXPECT_GE(f.order, 1);
                EXPECT_LE(f.order, 3);
            }
            // Steps below zero are in the list as well, and not even those may lower the count.
            EXPECT_GE(player.GetLoopCount(), before);
            EXPECT_TRUE(std::isfinite(player.accTime));
            EXPECT_GE(player.accTime, 0);
            // The strict bound makes sense just for a pass with a length; no time of 0 or more
            // lies below a total of 0.
            if (player.GetTotalTime() > 0) {
                EXPECT_LT(player.accTime, player.GetTotalTime());
            }

            auto got = reader.GetTexture("root:three", "frame%04d.png", step, 30, kind.loop, 1);
            if (got) {
                EXPECT_GE(got->second, 1);
                EXPECT_LE(got->second, 3);
            }
            // The reader's time may sit a rounding error above 0.1 s, hence the small allowance
            // that the player's check does without.
            for (const auto& [key, t] : reader.accTimes) {
                EXPECT_TRUE(std::isfinite(t));
                EXPECT_GE(t, 0);
                EXPECT_LT(t, 0.1 + 1e-12);
            }
            settle();
        }
    }
}

}  // namespace
}  // namespace zarvoroot
