/*
 * Tests the effect frame from construction to destruction. The constructor settles the script
 * compiler, Initialize builds camera, queue, detector and denoise effect and publishes several
 * objects through globals, and world.step then drives Update. While a package is loaded the steps
 * tick its trees; otherwise the frame idles. Platform and debug switches decide the detector, the
 * kind of update callback, the sequences' frame cap and the compiler, so the tests set them before
 * they build a frame. As the globals are shared, one frame should end before the next one starts.
 */
#include "zarvoroot/common/script/imageeffect/denoise_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/AsyncTexture.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/androidvideodetect.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoroot {
namespace {

// A tree that only records the frame times it is ticked with.
class TimingTree : public host::TreeProgram {
  public:
    explicit TimingTree(std::vector<double>& ticks) : ticks_(ticks) {}
    void init() override {}
    void tick(double timespan, engine::CameraComponent*) override { ticks_.push_back(timespan); }
    void reset() override {}

  private:
    std::vector<double>& ticks_;
};

// A small window whose "docs:" is the test package's folder and whose "comm:documents/noise/" is the
// recording the frame replays on Windows; the debug switches are off and the sequences' frame cap is
// restored.
class EffectFrameTest : public ::testing::Test {
  protected:
    EffectFrameTest() {
        // Small, as the queue's targets are drawn every step.
        world.setWindowSize({72, 128});
        world.files().mount("docs", ZARVORO_TEST_DATA "/effect");
        world.files().mount(denoise_test::kSampleFolder, ZARVORO_TEST_DATA "/effect/noise");
        zarvodebug::reset();
    }
    ~EffectFrameTest() override {
        _DEBUG = false;
        _PROFILER = false;
        zarvodebug::reset();
        // The cap is static and a start on a phone platform changes it, so the next test would
        // otherwise begin with the phone value.
        AsyncTexture::SetMaxfps(30);
    }

    // A frame on that platform, started.
    denoise_test& start(engine::Platform platform = engine::Platform::Android) {
        world.setPlatform(platform);
        // If an old frame were still held here, the new one would be constructed before the old
        // one is destroyed, and the old destructor would run after the new frame had taken the
        // global handle. Tests that start more than once therefore call frame.reset() first.
        frame = std::make_unique<denoise_test>();
        EXPECT_TRUE(frame->Initialize());
        return *frame;
    }
    // Trees of the packages loaded from now on only record their frame times.
    void recordTicks() {
        // The trees write to the fixture's ticks by reference. Each tree adds one entry per tick,
        // so a package of two trees gives two entries for a step.
        frame->module().setTreeLoader(
            [this](std::string_view, host::EffectTarget&) { return std::make_unique<TimingTree>(ticks); });
    }
    size_t logCount(const std::string& text) {
        const auto& lines = world.log().lines();
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }
    // rfind with position 0 looks at the beginning of the line alone, so the text further inside a
    // line does not count.
    size_t logsStartingWith(const std::string& text) {
        const auto& lines = world.log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const auto& l) { return l.text.rfind(text, 0) == 0; });
    }
    // Matches the agent as well as the method name, so another object's Update is not taken for
    // the frame's. Null means that the frame has no update registered, and it needs a live frame
    // to ask for the agent.
    const engine::FrameCallback* updateCallback() const {
        for (const auto& c : world.updateCallbacks())
            if (c.agent == frame->agent() && c.method == "Update") return &c;
        return nullptr;
    }
    static engine::TouchInfo touches(std::vector<engine::TouchType> types) {
        engine::TouchInfo t;
        // The ids count up from 0, since the size is read before the point is appended.
        for (auto type : types) t.points.push_back({static_cast<int>(t.points.size()), type, {0, 0}});
        return t;
    }

    // Declared before the frame and so destroyed after it; the frame takes its callbacks out of
    // the world while it ends.
    engine::World world;
    std::unique_ptr<denoise_test> frame;
    std::vector<double> ticks;
};

TEST_F(EffectFrameTest, InitializeRunsItsStepsInOrderAndLeavesTheFrameIdle) {
    denoise_test& f = start();
    // These are the step names as the frame records them, so adding or moving a step in Initialize
    // means changing this list too.
    const std::vector<std::string> order = {"coroutines on",        "not loaded",     "script collector",
                                            "service callbacks",    "texture loader", "main camera",
                                            "render queue",         "video detector", "face effect module",
                                            "package or frame cap", "denoise effect", "update callback",
                                            "touch callback",       "timing",         "done"};
    EXPECT_EQ(f.initializeOrder(), order);
    EXPECT_FALSE(f.loaded());
    // The handle can hold either kind of main object. With an effect frame in it, reading it as a
    // ZarvoMain gives null.
    EXPECT_EQ(g_callbackhandle.effect(), &f);
    EXPECT_EQ(static_cast<ZarvoMain*>(g_callbackhandle), nullptr);
    EXPECT_EQ(g_servicecallbacks, f.serviceCallbacks());
    EXPECT_EQ(g_detectorlayers, f.queue());
    EXPECT_EQ(g_faceseg, &f.segmentation());
    ASSERT_NE(g_textureloader, nullptr);
    EXPECT_NE(g_textureloader->service, nullptr);

    CameraNode& camera = *f.mainCamera();
    EXPECT_FLOAT_EQ(camera.GetNear(), 0.1f);
    EXPECT_FLOAT_EQ(camera.GetFar(), 10.0f);
    EXPECT_EQ(camera.GetForward(), engine::Vec3(0, 0, -1));
    EXPECT_EQ(camera.GetUp(), engine::Vec3(0, 1, 0));
    EXPECT_TRUE(camera.GetNode()->active());
    EXPECT_EQ(world.activeCamera(), camera.GetNode());
    EXPECT_EQ(f.module().camera(), camera.GetNode());

    // The queue came before the detector and the denoise quad: the camera picture is in the first layer
    // and the denoise quad in layer 1, which is on.
    auto* detector = dynamic_cast<androidvideodetect*>(f.videoDetector());
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(f.denoiseEffect()->node->render->sequence(), f.queue()->Sequence(1));
    const auto& chain = f.queue()->Chain();
    EXPECT_NE(std::find(chain.begin(), chain.end(), 1), chain.end());

    EXPECT_EQ(AsyncTexture::MAX_FPS, denoise_test::kPhoneSequenceFps);
    ASSERT_NE(updateCallback(), nullptr);
    EXPECT_FALSE(updateCallback()->synchronous);
    EXPECT_EQ(world.touchCallbacks().size(), 1u);
    EXPECT_EQ(logCount("AddAsynchronousUpdateCallback"), 1u);
    EXPECT_EQ(logCount("initialize done"), 1u);
    // Android runs with the compiler off and a collector pause of 200; the iOS test expects the
    // compiler on and a pause of 100.
    EXPECT_FALSE(world.scriptRuntime().jitOn());
    EXPECT_EQ(world.scriptRuntime().gcPause(), 200);
}

TEST_F(EffectFrameTest, TheWindowsStartReplaysTheSampleRecordingAndLoadsTheSamplePackage) {
    denoise_test& f = start(engine::Platform::Windows);
    auto* detector = dynamic_cast<windowsvideodetect_file*>(f.videoDetector());
    ASSERT_NE(detector, nullptr);
    // The recording is loaded through the services, so its lines are counted after their pending
    // work has settled.
    world.services().settle();
    EXPECT_EQ(detector->lineCount(), 6u);

    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.module().treeCount(), 2u);
    // Both trees come from a single read of the package file.
    EXPECT_EQ(world.files().readCount(denoise_test::kSamplePackage), 1u);
    EXPECT_EQ(AsyncTexture::MAX_FPS, 30);
    EXPECT_TRUE(world.scriptRuntime().jitOn());

    // Loaded from the start: each step plays the recording on and takes its frame's faces.
    std::set<int> frames;
    std::set<size_t> faces;
    // Twelve steps are twice the six recorded lines, yet the frame index stays within 1 to 6, so
    // playback does not run past the recording. The differing face counts show that GetFaces
    // follows the frame being played.
    for (int i = 0; i < 12; ++i) {
        world.step(1.0 / 30);
        frames.insert(detector->frameindex);
        // A frame without faces gives an empty list, not null; the size is read from it on the
        // next line.
        ASSERT_NE(detector->GetFaces(), nullptr);
        faces.insert(detector->GetFaces()->size());
    }
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(faces, (std::set<size_t>{0, 1, 2}));
}

TEST_F(EffectFrameTest, TheUpdateIsSynchronousOnlyOnWindowsWithTheDebuggerOrProfiler) {
    struct Case {
        engine::Platform platform;
        bool debug, profiler, synchronous;
    } cases[] = {
        {engine::Platform::Windows, false, false, false}, {engine::Platform::Windows, true, false, true},
        {engine::Platform::Windows, false, true, true},   {engine::Platform::Android, true, true, false},
        {engine::Platform::IOS, false, true, false},
    };
    for (const Case& c : cases) {
        // Set before the frame is built, because the kind of update is chosen while it starts.
        _DEBUG = c.debug;
        _PROFILER = c.profiler;
        frame.reset();
        denoise_test& f = start(c.platform);
        ASSERT_NE(updateCallback(), nullptr);
        EXPECT_EQ(updateCallback()->synchronous, c.synchronous) << c.debug << c.profiler;
        EXPECT_EQ(f.synchronousUpdate(), c.synchronous);
        // Abort takes the update callback out while the frame itself lives on, so updateCallback
        // can still ask it for its agent.
        f.Abort();
        EXPECT_EQ(updateCallback(), nullptr);
        EXPECT_TRUE(world.aborted());
    }
    // The log runs on across the five cases: the two Windows rows with a switch on are
    // synchronous, the other three are not.
    EXPECT_EQ(logCount("AddSynchronizeUpdateCallback"), 2u);
    EXPECT_EQ(logCount("AddAsynchronousUpdateCallback"), 3u);
}

TEST_F(EffectFrameTest, OnIosTheCollectorIsTunedAndTheCompilerStaysOn) {
    denoise_test& f = start(engine::Platform::IOS);
    EXPECT_EQ(world.scriptRuntime().gcPause(), 100);
    EXPECT_EQ(world.scriptRuntime().gcStepMultiplier(), 2000);
    EXPECT_TRUE(world.scriptRuntime().jitOn());
    EXPECT_NE(dynamic_cast<androidvideodetect*>(f.videoDetector()), nullptr);
    EXPECT_EQ(AsyncTexture::MAX_FPS, denoise_test::kPhoneSequenceFps);
}

TEST_F(EffectFrameTest, LoadingTheFrameSwitchesTheCompilerOffOnAndroidOrUnderTheProfiler) {
    // Android has the compiler off without the profiler, and the profiler is enough to switch it
    // off on Windows and on Other.
    struct Case {
        engine::Platform platform;
        bool profiler, jitOn;
    } cases[] = {
        {engine::Platform::Android, false, false}, {engine::Platform::Windows, false, true},
        {engine::Platform::Windows, true, false},  {engine::Platform::IOS, false, true},
        {engine::Platform::Other, true, false},
    };
    for (const Case& c : cases) {
        // A world of its own for each case, so neither the compiler state nor the log of one case
        // reaches the next.
        engine::World own;
        own.setPlatform(c.platform);
        _PROFILER = c.profiler;
        // Built without calling Initialize, so it is the constructor that switches the compiler
        // off. Being declared after its world, it is destroyed first.
        denoise_test loaded;
        EXPECT_EQ(own.scriptRuntime().jitOn(), c.jitOn) << static_cast<int>(c.platform) << c.profiler;
        EXPECT_EQ(own.log().contains("jit off and flushed"), !c.jitOn);
        EXPECT_EQ(g_callbackhandle.effect(), &loaded);
    }
}

TEST_F(EffectFrameTest, TheFrameRateIsLoggedOnlyAfterMoreThanFiveLoadedSeconds) {
    start(engine::Platform::Other);
    recordTicks();
    ASSERT_TRUE(frame->MorvelLoadResource("docs:package.json"));
    // Five steps of one second reach exactly 5.0, which is not yet more than five. The half second
    // that follows brings the line, with 6 frames in 5.5 seconds or about 1.09 per second.
    for (int i = 0; i < 5; ++i) world.step(1.0);
    EXPECT_DOUBLE_EQ(frame->cumulatedTime(), 5.0);
    EXPECT_EQ(logsStartingWith("logic fps "), 0u);
    world.step(0.5);
    EXPECT_EQ(logCount("logic fps " + numberText(6 / 5.5)), 1u);
    // Logging starts a new measurement: the time and the frame count both go back to zero.
    EXPECT_DOUBLE_EQ(frame->cumulatedTime(), 0.0);
    EXPECT_EQ(frame->framesCounted(), 0);
    EXPECT_EQ(ticks.size(), 12u);  // two trees
}

TEST_F(EffectFrameTest, AnIdleStepReadsNoClockAndTheFirstLoadedStepSpansTheIdleTime) {
    start(engine::Platform::Other);
    recordTicks();
    world.step(0.25);
    world.step(0.25);
    // Called directly to show that Ontime, too, leaves the begin time and the frame count alone
    // while nothing is loaded.
    frame->Ontime();
    EXPECT_DOUBLE_EQ(frame->beginTime(), 0.0);
    EXPECT_EQ(frame->framesCounted(), 0);
    EXPECT_TRUE(ticks.empty());

    ASSERT_TRUE(frame->MorvelLoadResource("docs:package.json"));
    world.step(0.25);
    ASSERT_EQ(ticks.size(), 2u);
    // The begin time was still 0, so the first loaded step covers the two idle ones as well: 3 *
    // 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(ticks[0], 0.75);
    frame->Ontime();  // the same step as Update, at the same clock
    EXPECT_DOUBLE_EQ(ticks.back(), 0.0);

    // Unloaded, the time until the next load again counts into the first loaded step.
    frame->MorvelUnloadResource();
    // This idle second and the half second of the loaded step add up to the 1.5 expected below.
    world.step(1.0);
    ASSERT_TRUE(frame->MorvelLoadResource("docs:package.json"));
    world.step(0.5);
    EXPECT_DOUBLE_EQ(ticks.back(), 1.5);
}

TEST_F(EffectFrameTest, EachPressingPointTogglesTheDenoiseEffect) {
    using T = engine::TouchType;
    struct Case {
        std::vector<T> points;
        int turnUp;
    } cases[] = {
        {{T::Press}, 0},
        {{T::Press, T::Press}, 1},
        {{T::Press, T::Move, T::Release}, 0},
        {{T::Move, T::Release}, 1},
        {{}, 1},
    };
    for (const Case& c : cases) {
        // A new frame for each case, as turnUp would otherwise carry over from the row before.
        frame.reset();
        denoise_test& f = start();
        // Injected through the world, so the registered touch callback is tested too. turnUp
        // starts at 1 and flips once for each Press: one press gives 0, two give 1 again, and Move
        // and Release change nothing.
        world.injectTouch(touches(c.points));
        EXPECT_EQ(f.denoiseEffect()->turnUp, c.turnUp) << c.points.size();
        EXPECT_EQ(f.denoiseEffect()->node->render->hasProperty(engine::render_property::kShow),
                  c.turnUp == 1);
    }
}

TEST_F(EffectFrameTest, UnloadingTurnsTheOptionalLayersOffAndKeepsTheDenoiseState) {
    denoise_test& f = start(engine::Platform::Other);
    ASSERT_TRUE(f.MorvelLoadResource("docs:package.json"));
    // Brings turnUp to 0 first, so that an unload which set it back to 1 would be noticed.
    f.OnTouch(touches({engine::TouchType::Press}));
    // Earlier steps may have collected too, so the unload is measured as a difference of one.
    const int collections = world.garbageCollections();
    EXPECT_TRUE(f.MorvelUnloadResource());
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.module().treeCount(), 0u);
    EXPECT_EQ(world.garbageCollections(), collections + 1);
    const auto& chain = f.queue()->Chain();
    EXPECT_EQ(std::find(chain.begin(), chain.end(), 1), chain.end());
    EXPECT_EQ(f.denoiseEffect()->turnUp, 0);
    // Unloading again with nothing loaded still reports success.
    EXPECT_TRUE(f.MorvelUnloadResource());
}

TEST_F(EffectFrameTest, APackageThatDoesNotLoadLeavesTheFrameIdle) {
    denoise_test& f = start(engine::Platform::Other);
    recordTicks();
    EXPECT_FALSE(f.MorvelLoadResource("docs:missing.json"));
    EXPECT_FALSE(f.loaded());
    world.step(0.1);
    EXPECT_TRUE(ticks.empty());

    ASSERT_TRUE(f.MorvelLoadResource("docs:package.json"));
    // A failed load does not fall back to the package loaded before it; the frame ends up idle. No
    // step runs between the two loads, which is why ticks can still be expected empty below.
    EXPECT_FALSE(f.MorvelLoadResource("docs:ears.json"));  // a tree, not a package
    EXPECT_FALSE(f.loaded());
    world.step(0.1);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(frame->framesCounted(), 0);
}

TEST_F(EffectFrameTest, ResizingPassesTheViewSizeToTheModuleAsItComes) {
    denoise_test& f = start();
    const engine::Vec2 queueSize = f.queue()->GetCamera(0).GetCameraResolution();
    // Sizes of zero are passed on as they are, neither refused nor raised to a minimum, so code
    // that divides by the module's view size has to expect 0.
    for (auto [w, h] : {std::pair{720, 1280}, {0, 1280}, {720, 0}, {0, 0}}) {
        f.OnResizeView(0, 0, w, h);
        EXPECT_EQ(f.module().viewWidth(), w);
        EXPECT_EQ(f.module().viewHeight(), h);
    }
    // The queue's first camera keeps the resolution it had before the calls; the view size does
    // not reach it.
    EXPECT_EQ(f.queue()->GetCamera(0).GetCameraResolution(), queueSize);
}

TEST_F(EffectFrameTest, TheMainCameraDrawsIntoTheHostsFramebuffer) {
    // Replaces the fixture's small window before the start, and the render target is expected to
    // have this size.
    world.setWindowSize({360, 640});
    denoise_test& f = start();
    f.AttachRenderTarget(7, 9);
    EXPECT_EQ(logCount("platform android, fbo:7"), 1u);
    // Looked up by the target the camera draws into, so finding 7 and 9 there shows that the
    // host's framebuffer is tied to that very target.
    const engine::HostFramebuffer* host =
        world.hostFramebuffers().find(f.mainCamera()->GetNode()->renderTarget());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->fbo, 7);
    EXPECT_EQ(host->texture, 9);
    EXPECT_EQ(host->target, f.renderTarget());
    EXPECT_EQ(f.renderTarget()->description().clearColor, engine::Vec4(0, 1, 1, 1));
    EXPECT_EQ(f.renderTarget()->description().size, engine::Vec2(360, 640));
    EXPECT_EQ(f.outputTexture(), f.renderTarget()->colorTexture());
}

TEST_F(EffectFrameTest, TheVideoTextureGoesToTheDetectorUnchanged) {
    denoise_test& f = start();
    f.SetVideoTexture(engine::Vec2(640, 480), 12);
    EXPECT_EQ(f.videoDetector()->GetVideoSize(), engine::Vec2(640, 480));
    ASSERT_NE(f.videoDetector()->GetVideoTexture(), nullptr);
    f.SetVideoTexture(std::nullopt, std::nullopt);
    EXPECT_TRUE(world.log().contains("empty size or texid", engine::LogLevel::Error));

    frame.reset();
    denoise_test& none = start(engine::Platform::Other);
    // Platform Other has no video detector, so SetVideoTexture has to work with a null one here.
    EXPECT_EQ(none.videoDetector(), nullptr);
    none.SetVideoTexture(engine::Vec2(640, 480), 12);  // nothing to hand it to
}

TEST_F(EffectFrameTest, ServiceCallbacksRegisterOnlyAfterInitialize) {
    world.setPlatform(engine::Platform::Other);
    // Built by hand, because start() would also call Initialize and the refusal before that call
    // is what is tested.
    frame = std::make_unique<denoise_test>();
    auto [none, zero] = frame->RegisterCallback(serviceCallback([] { return 1; }));
    EXPECT_FALSE(none);
    // 0 can stand for a refused registration, as real indices count from 1.
    EXPECT_EQ(zero, 0);
    EXPECT_FALSE(frame->CallbackFunction(1).has_value());
    EXPECT_TRUE(world.log().contains("RegisterCallback before Initialize", engine::LogLevel::Error));

    frame->Initialize();
    auto [agent, index] = frame->RegisterCallback(serviceCallback([](int64_t v) { return v * 2; }));
    EXPECT_EQ(agent.handle(), frame->agent());
    // The refused registration used up no index, so the first real one is 1.
    EXPECT_EQ(index, 1);
    // The argument has to be an int64_t, the exact kind the callable takes; a plain int 21 would
    // be refused as another kind.
    EXPECT_EQ(std::any_cast<int64_t>(frame->CallbackFunction(index, {std::any(int64_t{21})})), 42);
}

TEST_F(EffectFrameTest, WhicheverMainObjectCameLastOwnsTheHandleAndTheFrameClearsWhatItPublished) {
    start();
    {
        // The newest main object takes the handle over. When it ends, the handle becomes null and
        // does not go back to the frame, although that one is still alive.
        ZarvoMain game;
        EXPECT_EQ(g_callbackhandle, &game);
        EXPECT_EQ(g_callbackhandle.effect(), nullptr);
    }
    EXPECT_EQ(g_callbackhandle, nullptr);
    frame.reset();
    denoise_test& f = start();
    EXPECT_EQ(g_callbackhandle.effect(), &f);
    frame.reset();
    // The frame holds the handle again at this point, so its end clears it together with the other
    // globals, which would otherwise point at destroyed objects.
    EXPECT_EQ(g_callbackhandle.effect(), nullptr);
    EXPECT_EQ(g_servicecallbacks, nullptr);
    EXPECT_EQ(g_textureloader, nullptr);
    EXPECT_EQ(g_detectorlayers, nullptr);
    EXPECT_EQ(g_faceseg, nullptr);
    EXPECT_EQ(g_videodetect, nullptr);
    // Looks for the method name alone, so update callbacks with other names may remain in the
    // world.
    EXPECT_TRUE(std::none_of(world.updateCallbacks().begin(), world.updateCallbacks().end(),
                             [](const auto& c) { return c.method == "Update"; }));
    EXPECT_TRUE(world.touchCallbacks().empty());
}

}  // namespace
}  // namespace zarvoroot
