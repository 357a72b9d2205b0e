/*
 * Plays numbered image sequences through AsyncTexture and checks which frame is due, which
 * textures are shown and which are kept. SequentialLoad validates the pattern, counts the files
 * and sets the rate; Update then advances the clock, requests the frames it needs and returns what
 * to show. Requested textures arrive only when the world's services run, so a test calls settle()
 * to deliver them and leaves it out to observe the loading state. The player reaches its loader
 * and callback registry through globals, which the fixture, or the test itself, must publish
 * first.
 */
#include "zarvoroot/common/script/quorinutility/asynctexture/AsyncTexture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/asynctexture/SequenceFrameTest.h"

namespace zarvoroot {
namespace {

class AsyncTextureTest : public testing::SequenceFrameTest {
  protected:
    // The frame number written into a kept texture's first pixel, or -1.
    static int red(const engine::Texture* t) { return t && t->source() ? t->source()->pixels[0] : -1; }
};

TEST_F(AsyncTextureTest, LoadingCountsTheFilesAndCapsTheRate) {
    AsyncTexture player;
    EXPECT_TRUE(player.SequentialLoad(60, true, 1, "docs:colour/frame%04d.png"));
    EXPECT_EQ(player.texCnt, 10);
    EXPECT_EQ(player.wildcard, "frame????.png");
    EXPECT_EQ(player.rootPath, "docs:colour/");
    // The requested 60 fps is cut to the limit of 30, so ten frames last 10/30 s and not 10/60 s.
    EXPECT_DOUBLE_EQ(player.fixedtimespan, 1.0 / 30);
    EXPECT_DOUBLE_EQ(player.GetTotalTime(), 10.0 / 30);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(world.services().moduleNames(),
              std::vector<std::string>{"quorinutility.asynctexture.textureloadservice"});

    AsyncTexture pad;
    EXPECT_TRUE(pad.SequentialLoad(10, true, 1, "docs:pad3/frame_%03d.jpg"));
    EXPECT_EQ(pad.wildcard, "frame_???.jpg");
    EXPECT_EQ(pad.texCnt, 8);
    EXPECT_EQ(pad.FramePath(7, AsyncTexture::RGB_INDEX), "docs:pad3//frame_007.jpg");
}

TEST_F(AsyncTextureTest, PatternsAndRatesThatCannotPlayAreRefused) {
    struct Case {
        double fps;
        const char* path;
        const char* line;
    };
    for (const Case& c : {Case{30, "docs:empty/frame%04d.png", "no texture in folder: docs:empty/"},
                          Case{0, "docs:colour/frame%04d.png", "fps must be above 0"},
                          Case{-5, "docs:colour/frame%04d.png", "fps must be above 0"},
                          Case{30, "docs:colour/frame%s.png", "without one frame-number field: frame%s.png"},
                          Case{30, "docs:colour/frame%04d%n.png", "without one frame-number field"},
                          Case{30, "docs:colour/frame.png", "without one frame-number field"}}) {
        AsyncTexture player;
        // Several cases expect the same message, so a line left over from the previous case would
        // satisfy the check for this one.
        world.log().clear();
        EXPECT_FALSE(player.SequentialLoad(c.fps, false, 1, c.path)) << c.path;
        EXPECT_TRUE(world.log().contains(c.line, engine::LogLevel::Error)) << c.path;
        EXPECT_FALSE(player.isPlaying());
        // Keeping textures needs a sequence that loaded; after a refused load the call throws
        // instead of returning quietly.
        EXPECT_THROW(player.TryKeepTexture(), std::runtime_error);
    }
}

TEST_F(AsyncTextureTest, TheFrameDueFollowsTheTimeAndWrapsInALoop) {
    AsyncTexture player;
    // red() reads the pixels through source(), so the player must keep the source data; without it
    // red() would give -1.
    player.SetKeepSource(true);
    ASSERT_TRUE(player.SequentialLoad(20, true, 1, "docs:colour/frame%04d.png"));
    AsyncTexture::Frame first = player.Preloading();
    EXPECT_EQ(first.rgb, nullptr);
    EXPECT_EQ(first.order, 1);
    EXPECT_TRUE(first.playing);
    settle();
    EXPECT_EQ(red(player.Update(0).rgb), 1);
    EXPECT_EQ(player.NextOf(9), 10);
    EXPECT_EQ(player.NextOf(10), 1);
    // At 20 fps the pass lasts 0.5 s. A time of 0.49 s is 9.8 frames in, cut to 9, so order 1 + 9
    // = 10 is due; at exactly 0.5 s the pass is over and order 1 returns.
    player.SetAccTime(0.49);
    EXPECT_EQ(player.Update(0).order, 10);
    player.SetAccTime(0.5);
    EXPECT_EQ(player.Update(0).order, 1);
    EXPECT_EQ(player.GetLoopCount(), 1);
}

TEST_F(AsyncTextureTest, ThePreviousFrameShowsUntilTheRequestedOneIsComplete) {
    AsyncTexture player;
    player.SetKeepSource(true);
    ASSERT_TRUE(player.SequentialLoad(10, true, 1, "docs:colour/frame%04d.png", "docs:colour/alpha%04d.png"));
    player.Preloading();
    settle();
    AsyncTexture::Frame one = player.Update(0);
    EXPECT_EQ(red(one.rgb), 1);
    EXPECT_EQ(red(one.alpha), 1);
    // Both images of a frame carry its number in the first byte, so the fourth byte is checked as
    // well.
    EXPECT_EQ(one.alpha->source()->pixels[3], 128);
    player.Update(0.1);  // frame 2 was requested ahead: shown at once, frame 3 requested
    EXPECT_TRUE(player.isLoading);
    AsyncTexture::Frame two = player.Update(0);
    EXPECT_EQ(two.order, 2);
    EXPECT_EQ(red(two.rgb), 1);  // frame 1's textures while frame 3 loads
    // Hands in frame 1's colour texture as that of frame 3, leaving only the alpha outstanding. A
    // frame counts as loaded when both of its textures are there.
    player.textureinsert(3, AsyncTexture::RGB_INDEX, one.rgb);
    EXPECT_TRUE(player.isLoading);  // its alpha is still missing
    settle();
    EXPECT_FALSE(player.isLoading);
    EXPECT_EQ(red(player.Update(0).rgb), 2);
    EXPECT_EQ(player.textures.size(), 3u);  // frames 1, 2 and 3: last, current and next
}

TEST_F(AsyncTextureTest, ANonLoopingSequenceEndsOnce) {
    AsyncTexture player;
    ASSERT_TRUE(player.SequentialLoad(20, false, 1, "docs:colour/frame%04d.png"));
    player.Preloading();
    settle();
    // 0.45 s at 20 fps is frame offset 9, the last of the ten. The first Update requests it, and
    // the second, after settling, can return it.
    player.SetAccTime(0.45);
    player.Update(0);
    settle();
    AsyncTexture::Frame last = player.Update(0);
    EXPECT_EQ(last.order, 10);
    player.SetAccTime(0.49);
    // 0.49 + 0.05 passes the 0.5 s total, so playback stops here. This call still returns the last
    // frame, with playing false; the next one returns no texture and order -1, and the loop count
    // stays at 1.
    AsyncTexture::Frame end = player.Update(0.05);
    EXPECT_EQ(end.order, 10);
    EXPECT_EQ(end.rgb, last.rgb);
    EXPECT_FALSE(end.playing);
    AsyncTexture::Frame after = player.Update(0.05);
    EXPECT_EQ(after.rgb, nullptr);
    EXPECT_EQ(after.order, -1);
    EXPECT_FALSE(after.playing);
    EXPECT_EQ(player.GetLoopCount(), 1);
}

TEST_F(AsyncTextureTest, SlowStepsMoveOneFrameUnlessAutoSkipIsOn) {
    AsyncTexture player;
    ASSERT_TRUE(player.SequentialLoad(30, true, 0, "docs:zero/frame%04d.png"));
    EXPECT_EQ(player.texCnt, 4);
    player.Update(0.1);
    // Without AutoSkip a step is limited to one frame time, so 0.1 s advances the clock by 1/30 s
    // and no frame is passed over.
    EXPECT_DOUBLE_EQ(player.accTime, 1.0 / 30);
    EXPECT_EQ(player.NextOf(3), 0);
    player.AutoSkip();
    player.SetAccTime(0);
    EXPECT_EQ(player.GetNextLoopCount(0.3), 2);  // 0.3 s passes the 4-frame pass of 0.1333 s twice
    // GetNextLoopCount only looks ahead: neither the loop count nor the clock moves until Update
    // is given the same step.
    EXPECT_EQ(player.GetLoopCount(), 0);
    EXPECT_EQ(player.accTime, 0);
    player.Update(0.3);
    EXPECT_EQ(player.GetLoopCount(), 2);

    // A very long step takes all of its passes at once.
    player.ResetLoopCount();
    player.SetAccTime(0);
    // This is 4,000,000 frame times, or 1,000,000 passes of four frames. What remains on the clock
    // must be shorter than one pass, since it selects the frame.
    player.Update(4.0e6 / 30);
    EXPECT_EQ(player.GetLoopCount(), 1000000);
    EXPECT_LT(player.accTime, player.GetTotalTime());
}

TEST_F(AsyncTextureTest, AMissingSequenceStillRequestsWhenLooping) {
    AsyncTexture once;
    EXPECT_FALSE(once.SequentialLoad(30, false, 1, "docs:empty/frame%04d.png"));
    AsyncTexture::Frame f = once.Update(0);
    EXPECT_EQ(f.order, -1);
    EXPECT_FALSE(f.playing);
    AsyncTexture looping;
    EXPECT_FALSE(looping.SequentialLoad(30, true, 5, "docs:empty/frame%04d.png"));
    looping.Update(0);
    // With no files the range ends one before its start, 5 + 0 - 1 = 4, and the order after that
    // is the start again, 5. Each of the two gets an entry once the requests settle.
    EXPECT_EQ(looping.currentOrder, 4);
    EXPECT_EQ(looping.nextOrder, 5);
    settle();
    EXPECT_EQ(looping.textures.size(), 2u);
}

TEST_F(AsyncTextureTest, KeepingEveryFrameIsLimitedToShortSequences) {
    AsyncTexture five, six;
    ASSERT_TRUE(five.SequentialLoad(30, true, 1, "docs:keep5/k%04d.png"));
    ASSERT_TRUE(six.SequentialLoad(30, true, 1, "docs:keep6/k%04d.png"));
    five.TryKeepTexture();
    six.TryKeepTexture();
    EXPECT_TRUE(five.keeptexture);
    EXPECT_FALSE(six.keeptexture);
    EXPECT_TRUE(
        world.log().contains("path docs:keep6/ have to many texture to keep", engine::LogLevel::Warning));
    // Six steps go right round the five frames, so every one has been requested by the end.
    // Without keeping, only the last, current and next frames would remain.
    for (int i = 0; i < 6; ++i) {
        five.Update(1.0 / 30);
        settle();
    }
    EXPECT_EQ(five.textures.size(), 5u);
}

TEST_F(AsyncTextureTest, SizeComesFromTheCurrentFrame) {
    AsyncTexture player;
    ASSERT_TRUE(player.SequentialLoad(30, true, 1, "docs:colour/frame%04d.png"));
    EXPECT_EQ(player.GetSize(), engine::Vec2(128, 128));
    player.Update(0);
    // No settle() comes before this, so the size has to be known before the queued work is
    // delivered. Until a frame is current, GetSize answers 128 by 128.
    EXPECT_EQ(player.GetSize(), engine::Vec2(2, 1));
    EXPECT_TRUE(AsyncTexture::Wait());
    EXPECT_TRUE(AsyncTexture::Clear());
}

TEST(TextureLoaderFront, OnWindowsLoadingTheFrontTunesTheScriptCollector) {
    using Setting = engine::ScriptRuntime::GcSetting;
    const std::vector<Setting> windowsSettings = {{Setting::Kind::Pause, 200},
                                                  {Setting::Kind::StepMultiplier, 3000}};
    for (engine::Platform platform : {engine::Platform::Windows, engine::Platform::Android,
                                      engine::Platform::IOS, engine::Platform::Other}) {
        engine::World world;
        world.setPlatform(platform);
        // The constructor does the tuning, so the platform has to be set on the world before this.
        textureloader front;
        const bool windows = platform == engine::Platform::Windows;
        // The pause reads 200 on every platform, so only the recorded list of settings shows that
        // it was set on Windows.
        EXPECT_EQ(world.scriptRuntime().gcSettings(), windows ? windowsSettings : std::vector<Setting>{})
            << static_cast<int>(platform);
        EXPECT_EQ(world.scriptRuntime().gcPause(), 200);
        EXPECT_EQ(world.scriptRuntime().gcStepMultiplier(), windows ? 3000 : 200);
    }
}

// A player dropped while its frames are on the way: the late textures go nowhere.
TEST_F(AsyncTextureTest, TexturesForAGonePlayerAreDropped) {
    auto player = std::make_unique<AsyncTexture>();
    ASSERT_TRUE(player->SequentialLoad(30, true, 1, "docs:colour/frame%04d.png"));
    player->Preloading();
    player.reset();
    // Both deliveries, colour for frames 1 and 2, still run after the player is destroyed, and
    // must not reach it.
    EXPECT_EQ(world.services().settle(), 2u);
}

// The same playback, over the worker, frame after frame, gives the same frames in every run.
TEST(AsyncTexturePlayback, RepeatedRunsShowTheSameFrames) {
    std::vector<int> first;
    for (int run = 0; run < 10; ++run) {
        // Each run builds its own world, registry and loader, so nothing cached in one run can
        // affect the next.
        engine::World world;
        world.files().mount("docs", ZARVORO_TEST_DATA "/sequences");
        ServiceCallbackRegistry registry(world.newAgent());
        g_servicecallbacks = &registry;
        textureloader loader;
        loader.Initialize();
        g_textureloader = &loader;
        AsyncTexture player;
        player.SetKeepSource(true);
        player.SequentialLoad(30, true, 1, "docs:colour/frame%04d.png", "docs:colour/alpha%04d.png");
        std::vector<int> shown;
        for (int f = 0; f < 40; ++f) {
            // Uneven steps make some updates stay on a frame and others move on. The 40 updates
            // cover nearly three passes, so wrapping is included.
            AsyncTexture::Frame fr = player.Update(f % 3 == 0 ? 0.05 : 0.02);
            // Packs the order due and the frame actually shown into one number: order 3 still
            // showing frame 2 gives 3002, and no texture gives 3000.
            shown.push_back(static_cast<int>(fr.order) * 1000 +
                            (fr.rgb && fr.rgb->source() ? fr.rgb->source()->pixels[0] : 0));
            world.step(0.016);
        }
        if (run == 0)
            first = shown;
        else
            EXPECT_EQ(shown, first) << "run " << run;
        // Both globals point at locals of this run, so they are cleared before those go out of
        // scope.
        g_servicecallbacks = nullptr;
        g_textureloader = nullptr;
    }
}

}  // namespace
}  // namespace zarvoroot
