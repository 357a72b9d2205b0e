/*
 * Runs SimRunner inside the test process, mostly with stub or noting controllers in place of the
 * game, and checks what comes out. Option and script texts are parsed first and handed to the
 * runner; run() then plays the frames, prints host calls and scene lines to the given stream and
 * leaves its messages in the world's log. Tests read the stream, the log or the notes of a
 * controller. The base constants are shared by the whole process, so the fixture resets them
 * around each of its tests. Two tests start the binary to check its output and exit status.
 */
#include "apps/zarvoro-sim/SimRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "tests/apps/SimBinary.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseNetImageNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoro_sim {
namespace {

// The newline that ends the text adds no empty entry, so the results can be compared with a plain
// list of lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A refused option is reported as a failure with its reason, and the test goes on with the
// defaults instead of reading an empty optional.
SimOptions options(const std::vector<std::string>& args) {
    std::string error;
    auto o = parseOptions(args, error);
    EXPECT_TRUE(o) << error;
    return o.value_or(SimOptions{});
}

// As with options(), a refused script fails the test and leaves no events to play.
std::vector<SimEvent> script(const std::string& text) {
    std::string error;
    auto e = parseScript(text, error);
    EXPECT_TRUE(e) << error;
    return e.value_or(std::vector<SimEvent>{});
}

// A logic controller that notes what reaches it, with the frame count at that moment.
struct NotingLogic : zarvoroot::LogicControllerInterface {
    // The notes belong to the test and are held by reference, so they can still be read after the
    // run has let go of the controller.
    explicit NotingLogic(std::vector<std::string>& n) : notes(n) {}
    // Both callbacks read frames when they are called, not when they are registered, so a note
    // carries the number of updates done by then.
    void Initialize() override {
        zarvoroot::g_callbackhandle->registerTimerCallback(
            1, "tick", [this](const std::any&) { notes.push_back("tick after " + std::to_string(frames)); });
        taskId = zarvoroot::g_callbackhandle->registerRenderCallback(
            [this](bool ok, const std::optional<std::string>& rst) {
                // A missing result is noted as "nil", which keeps it apart from an empty text.
                notes.push_back("task " + std::string(ok ? "ok " : "failed ") + rst.value_or("nil") +
                                " after " + std::to_string(frames));
            });
    }
    // Counted in the update itself, so something delivered ahead of frame 3 is noted "after 2".
    void OnUpdate(double) override { ++frames; }
    void OnData(const std::string& json) override {
        notes.push_back("data " + json + " after " + std::to_string(frames));
    }
    void Exit() override { notes.push_back("exit"); }
    std::vector<std::string>& notes;
    int frames = 0;
    int64_t taskId = 0;
};

class SimRunnerTest : public ::testing::Test {
  protected:
    // A run changes the base constants, for instance the scale that follows from the window size.
    // The reset before the test shuts out what others left, and the one after it leaves nothing
    // behind.
    SimRunnerTest() { zarvoroot::resetBaseConstants(); }
    ~SimRunnerTest() override { zarvoroot::resetBaseConstants(); }

    // Runs with the stub controllers; the host-bound lines.
    std::vector<std::string> run(const std::vector<std::string>& args, const std::string& events = "") {
        runner.reset();  // one world at a time
        // The runner is kept after the run, since the tests go on to read its world, its host and
        // its main object.
        runner = std::make_unique<SimRunner>(options(args), script(events), out,
                                             SimRunner::installStubControllers, false);
        runner->run();
        // The stream also holds what earlier runs printed, so a test that runs twice has to clear
        // it in between.
        return lines(out.str());
    }
    // Runs with a noting logic controller next to the stub render controller.
    void runNoting(const std::vector<std::string>& args, const std::string& events) {
        runner.reset();
        runner = std::make_unique<SimRunner>(
            options(args), script(events), out,
            [this](zarvoroot::ZarvoMain& main) {
                // The stubs go in first and the logic creator is replaced afterwards. In the other
                // order the stub logic would take the place of the noting one.
                SimRunner::installStubControllers(main);
                main.logicControllerCreator = [this] { return std::make_shared<NotingLogic>(notes); };
            },
            false);
        runner->run();
    }
    bool logged(const std::string& text) { return runner->world().log().contains(text); }

    std::ostringstream out;
    std::unique_ptr<SimRunner> runner;
    std::vector<std::string> notes;
};

TEST_F(SimRunnerTest, OptionsAndTheirDefaults) {
    SimOptions d = options({});
    EXPECT_EQ(d.frames, 600);
    EXPECT_DOUBLE_EQ(d.dt, 1.0 / 60);
    EXPECT_EQ(d.width, 720);
    EXPECT_EQ(d.height, 1280);
    EXPECT_EQ(d.profile, engine::Platform::Android);
    EXPECT_FALSE(d.debug);
    EXPECT_TRUE(d.script.empty());
    EXPECT_EQ(d.screen, SimOptions::Screen::Game);
    EXPECT_EQ(options({"--screen", "game"}).screen, SimOptions::Screen::Game);
    EXPECT_EQ(options({"--screen", "headless"}).screen, SimOptions::Screen::Headless);

    // The values all differ from the defaults above, so an option that was read but not stored
    // would show.
    SimOptions o = options({"--frames", "7", "--dt", "0.5", "--size", "1080x2340", "--profile", "windows",
                            "--debug", "--script", "events.jsonl"});
    EXPECT_EQ(o.frames, 7);
    EXPECT_DOUBLE_EQ(o.dt, 0.5);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 2340);
    EXPECT_EQ(o.profile, engine::Platform::Windows);
    EXPECT_TRUE(o.debug);
    EXPECT_EQ(o.script, "events.jsonl");
}

TEST_F(SimRunnerTest, BadOptionsAreRefusedWithAReason) {
    // Covers missing values, numbers with a wrong sign or with trailing letters, sizes without a
    // second number or with a side not above zero, and unknown names and options.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},      {"--frames", "-1"},   {"--frames", "7x"},   {"--dt", "0"},        {"--dt", "fast"},
        {"--size", "720"}, {"--size", "0x1280"}, {"--size", "720x-5"}, {"--profile", "ios"}, {"--script"},
        {"--speed", "2"},  {"--screen"},         {"--screen", "3d"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parseOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST_F(SimRunnerTest, ScriptLinesBecomeEvents) {
    // The empty second line makes no event, so seven lines give six. The OnData text is itself
    // JSON in a quoted string and loses one layer of escapes on the way.
    auto events = script(
        "{\"at\":3,\"OnData\":\"{\\\"operationtype\\\":2}\"}\n"
        "\n"
        "{\"at\":4,\"taskFinish\":[2,true,\"{}\"]}\n"
        "{\"at\":4,\"taskFinish\":[3,false,null]}\n"
        "{\"at\":5,\"touch\":[1,10.5,20]}\n"
        "{\"at\":6,\"pause\":true}\n"
        "{\"at\":7,\"resume\":true}\n");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, SimEvent::Kind::OnData);
    EXPECT_EQ(events[0].at, 3);
    EXPECT_EQ(events[0].text, "{\"operationtype\":2}");
    EXPECT_EQ(events[1].kind, SimEvent::Kind::TaskFinish);
    EXPECT_EQ(events[1].opid, 2);
    EXPECT_TRUE(events[1].ok);
    EXPECT_EQ(events[1].result, "{}");
    // A null in the script gives no result at all, unlike the "{}" of the task before it.
    EXPECT_FALSE(events[2].result);
    EXPECT_EQ(events[3].kind, SimEvent::Kind::Touch);
    EXPECT_EQ(events[3].touchType, 1);
    EXPECT_DOUBLE_EQ(events[3].x, 10.5);
    EXPECT_EQ(events[4].kind, SimEvent::Kind::Pause);
    EXPECT_EQ(events[5].kind, SimEvent::Kind::Resume);
}

TEST_F(SimRunnerTest, BadScriptLinesAreNamed) {
    const std::pair<std::string, std::string> bad[] = {
        {"{\"at\":1,\"OnData\":\"x\"\n", "line 1"},
        {"\n{\"OnData\":\"x\"}\n", "line 2"},
        {"{\"at\":-1,\"pause\":true}", "line 1"},
        {"{\"at\":1,\"pause\":true,\"resume\":true}", "line 1"},
        {"{\"at\":1,\"touch\":[3,0,0]}", "line 1"},
        {"{\"at\":1,\"touch\":[0,0]}", "line 1"},
        {"{\"at\":1,\"taskFinish\":[\"2\",true]}", "line 1"},
        {"{\"at\":1,\"jump\":true}", "line 1"},
        {"[1,2]", "line 1"},
    };
    for (const auto& [text, where] : bad) {
        std::string error;
        EXPECT_FALSE(parseScript(text, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    }
}

TEST_F(SimRunnerTest, WindowPixelsBecomeCentredUnitsWithYUp) {
    struct Case {
        double x, y;
        float nx, ny;
    };
    // The units run from -1 to 1 across the window. For (180, 960) that is 2 * 180 / 720 - 1 =
    // -0.5 across and 1 - 2 * 960 / 1280 = -0.5 up; the sign of y turns because pixels count
    // downwards.
    for (const Case& c :
         {Case{0, 0, -1, 1}, Case{720, 1280, 1, -1}, Case{360, 640, 0, 0}, Case{180, 960, -0.5f, -0.5f}}) {
        auto t = SimRunner::windowTouch(2, c.x, c.y, 720, 1280);
        ASSERT_EQ(t.points.size(), 1u);
        EXPECT_EQ(t.points[0].type, engine::TouchType::Release);
        EXPECT_FLOAT_EQ(t.points[0].position.x, c.nx) << c.x;
        EXPECT_FLOAT_EQ(t.points[0].position.y, c.ny) << c.y;
    }
}

TEST_F(SimRunnerTest, PointsFarOutsideTheWindowArePinned) {
    // 1e300 does not fit a float, so the value has to be limited before it is narrowed. A y far
    // above the window is negative in pixels and comes out positive.
    auto t = SimRunner::windowTouch(0, 1e300, -1e300, 720, 1280);
    EXPECT_FLOAT_EQ(t.points[0].position.x, 1.0e6f);
    EXPECT_FLOAT_EQ(t.points[0].position.y, 1.0e6f);
    // A NaN passes through ordinary limits unchanged, so it needs a result of its own: the centre.
    auto n = SimRunner::windowTouch(0, std::nan(""), 0, 720, 1280);
    EXPECT_FLOAT_EQ(n.points[0].position.x, 0.0f);
}

TEST_F(SimRunnerTest, HalfSecondFramesReportTheRateOnceAfterTheSeventh) {
    const std::vector<std::string> start = {"{\"call\":\"InitFinished\",\"json\":\"{}\"}",
                                            "{\"call\":\"SurfaceUpdated\"}"};
    // Six frames of 0.5 s make 3 s, and nothing but the two start calls has been printed by then.
    EXPECT_EQ(run({"--frames", "6", "--dt", "0.5"}), start);
    // Clears the first run's lines, which would otherwise be counted with the second's.
    out.str("");
    auto seven = run({"--frames", "7", "--dt", "0.5"});
    ASSERT_EQ(seven.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(seven.begin(), seven.begin() + 2), start);
    // Frames of 0.5 s come at 2 a second, which is the number sent.
    EXPECT_EQ(seven[2], "{\"call\":\"SendDataWithCode\",\"code\":3,\"data\":\"2\"}");
}

TEST_F(SimRunnerTest, WindowsProfileShowsTheSimulatedHostAndItsCannedGame) {
    auto printed = run({"--profile", "windows", "--debug", "--frames", "2"});
    EXPECT_EQ(printed, (std::vector<std::string>{"{\"call\":\"InitFinished\",\"json\":\"{}\"}",
                                                 "{\"call\":\"SurfaceUpdated\"}"}));
    EXPECT_TRUE(logged("[GameApp] InitFinished, json:{}"));
    EXPECT_TRUE(logged("[GameApp] SurfaceUpdated"));
    EXPECT_TRUE(logged("[stub logic] OnData " + zarvoroot::FakeGameApp::startMessage()));
    // With this profile the calls go to the simulated host, so the runner's own host has recorded
    // none, although the two start lines are still printed.
    EXPECT_TRUE(runner->host().calls().empty());
}

TEST_F(SimRunnerTest, WithoutDebugTheEntrysSwitchStaysOff) {
    run({"--profile", "windows", "--frames", "1"});
    EXPECT_FALSE(logged("[GameApp]"));
    // The start message still reaches the logic controller, so the absent [GameApp] lines come
    // from the switch and not from a game that did not start.
    EXPECT_TRUE(logged("[stub logic] OnData {\"operationtype\":1"));
}

TEST_F(SimRunnerTest, SizeReachesTheScaleAndTheCamera) {
    run({"--size", "1080x2340", "--frames", "1"});
    // 1.5 is 1080 / 720, the ratio of the widths. The heights would give 2340 / 1280, about 1.83.
    EXPECT_DOUBLE_EQ(zarvoroot::baseConstants().globalscale, 1.5);
    EXPECT_EQ(runner->main()->mainCamera()->GetCameraResolution(), engine::Vec2(1080, 2340));
}

TEST_F(SimRunnerTest, EventsArriveBeforeTheirFrameInFileOrder) {
    // The events are sorted by frame, and the two for frame 3 keep their order in the file. An
    // event for frame 0 comes before the first update, and one for frame 3 after two updates.
    runNoting({"--frames", "5"},
              "{\"at\":3,\"OnData\":\"b\"}\n{\"at\":0,\"OnData\":\"a\"}\n{\"at\":3,\"OnData\":\"c\"}\n");
    EXPECT_EQ(notes,
              (std::vector<std::string>{"data a after 0", "data b after 2", "data c after 2", "exit"}));
}

TEST_F(SimRunnerTest, TaskCompletionsAndTouchesFromTheScript) {
    // Task 2 is finished twice but noted once: its callback is used up by the first completion,
    // and the second one changes nothing.
    runNoting(
        {"--frames", "3"},
        "{\"at\":2,\"taskFinish\":[2,true,\"{\\\"ok\\\":1}\"]}\n{\"at\":3,\"taskFinish\":[2,true,null]}\n"
        "{\"at\":3,\"touch\":[1,180,960]}\n");
    EXPECT_EQ(notes, (std::vector<std::string>{"task ok {\"ok\":1} after 1", "exit"}));
    // The pixel (180, 960) in the default window of 720 by 1280 is (-0.5, -0.5) in centred units.
    EXPECT_TRUE(logged("[stub render] OnTouch type:1 x:-0.5 y:-0.5"));
}

TEST_F(SimRunnerTest, TimerTicksOncePerAccumulatedSecondAndPausesWithTheHost) {
    // After the second tick, frames 121 to 130 give 10 of the next 60, frames 131 to 190 give
    // none, and frames 191 to 240 give the other 50. The updates go on during the pause, which is
    // why the third note says 240 and not 180.
    runNoting({"--frames", "250"},
              "{\"at\":1,\"resume\":true}\n{\"at\":131,\"pause\":true}\n{\"at\":191,\"resume\":true}\n");
    // ticks after 60 and 120 frames of 1/60 s; the 60 paused frames do not count towards the third
    EXPECT_EQ(notes, (std::vector<std::string>{"tick after 60", "tick after 120", "tick after 240", "exit"}));
    EXPECT_FALSE(runner->world().timersPaused());
}

TEST_F(SimRunnerTest, EventsPastTheLastFrameAreReported) {
    // The run ends three frames before the event is due. It is left undelivered, and a warning
    // tells the author of the script.
    run({"--frames", "2"}, "{\"at\":5,\"OnData\":\"late\"}\n");
    EXPECT_TRUE(
        runner->world().log().contains("script event at frame 5 not reached", engine::LogLevel::Warning));
    EXPECT_FALSE(logged("[stub logic] OnData late"));
}

TEST_F(SimRunnerTest, AbortEndsTheRun) {
    // Playing the last frame is enough to end the world: it is marked as aborted, and both
    // controllers are told to exit after the single update.
    run({"--frames", "1"});
    EXPECT_TRUE(runner->world().aborted());
    EXPECT_TRUE(logged("[stub logic] Exit after 1 updates"));
    EXPECT_TRUE(logged("[stub render] Exit"));
}

// The binary itself: host-bound lines alone on standard output.
TEST(SimBinaryTest, PrintsOnlyHostCallsOnStandardOutput) {
    // The whole text is compared, so a log line that --debug sent to standard output instead of
    // standard error would fail the test.
    auto [code, text] = runBinary("--frames 7 --dt 0.5 --debug");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text,
              "{\"call\":\"InitFinished\",\"json\":\"{}\"}\n{\"call\":\"SurfaceUpdated\"}\n"
              "{\"call\":\"SendDataWithCode\",\"code\":3,\"data\":\"2\"}\n");
}

TEST(SimBinaryTest, BadArgumentsOrScriptEndWithCodeTwo) {
    // An unknown profile, a missing script and a malformed one all give 2. The last line plays a
    // good script from the same folder, so the failures are not due to the path. ZARVORO_TEST_DATA
    // must be a string literal, because it is joined to the texts beside it.
    EXPECT_EQ(runBinary("--profile ios").first, 2);
    EXPECT_EQ(runBinary("--script /nonexistent/events.jsonl").first, 2);
    EXPECT_EQ(runBinary("--script " ZARVORO_TEST_DATA "/apps/bad-script.jsonl").first, 2);
    EXPECT_EQ(runBinary("--script " ZARVORO_TEST_DATA "/apps/script.jsonl --frames 3").first, 0);
}

}  // namespace
}  // namespace zarvoro_sim

namespace zarvoro_sim {
namespace {

TEST(SimAssetsTest, TheRunnerReadsItsAssetCatalogueAtStart) {
    std::ostringstream out;
    // run() is not called: the catalogue is already there once the runner has been constructed.
    SimRunner runner(options({"--frames", "0"}), {}, out, SimRunner::installStubControllers, false);
    const engine::Vec2* bg = runner.world().resources().catalogue().picture("docs:Image/bg.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(*bg, engine::Vec2(720, 1700));
    EXPECT_NE(runner.world().resources().catalogue().font("docs:font/FredokaOne-Regular.ttf"), nullptr);

    // A missing catalogue does not stop the runner from being constructed. It logs an error and
    // has no picture sizes, whereas the binary refuses such an --assets file with code 2.
    SimRunner without(options({"--frames", "0", "--assets", "/nonexistent/assets.json"}), {}, out,
                      SimRunner::installStubControllers, false);
    EXPECT_EQ(without.world().resources().catalogue().picture("docs:Image/bg.png"), nullptr);
    EXPECT_TRUE(without.world().log().contains("asset catalogue not found", engine::LogLevel::Error));
}

}  // namespace
}  // namespace zarvoro_sim

namespace zarvoro_sim {
namespace {

TEST(SimSceneDumpTest, ShownWidgetsArePrintedBackToFrontAtTheEnd) {
    std::ostringstream out;
    // Held outside the entry function, so the nodes are still alive when the scene is printed at
    // the end of the run. They are created inside it, because only then does the runner's world
    // exist.
    std::shared_ptr<zarvoroot::BaseImageNode> back, front, hidden;
    auto entry = [&](zarvoroot::ZarvoMain& main) {
        SimRunner::installStubControllers(main);
        back = std::make_shared<zarvoroot::BaseImageNode>();
        back->CreateResource("docs:Image/bg.png");
        back->SetLayer(1000);
        front = std::make_shared<zarvoroot::BaseImageNode>();
        front->CreateResource("docs:Image/clock.png");
        front->SetLocalPosition({10, -20, 0});
        front->SetLayer(171);
        hidden = std::make_shared<zarvoroot::BaseImageNode>();
        hidden->CreateResource("docs:Image/clock.png");
        hidden->SetShow(false);
    };
    SimRunner runner(options({"--frames", "1", "--dump-scene"}), {}, out, entry, false);
    runner.run();
    std::vector<zarvoroot::Json> scene;
    for (const auto& l : lines(out.str())) {
        auto j = zarvoroot::Json::parse(l);
        if (j.contains("scene")) scene.push_back(j["scene"]);
    }
    // The hidden node is left out. The higher layer is the one further back, so 1000 is printed
    // before 171.
    ASSERT_EQ(scene.size(), 2u);
    EXPECT_EQ(scene[0]["picture"], "docs:Image/bg.png");
    // No size was set on the node: 720 is the width the asset catalogue gives for this picture.
    EXPECT_EQ(scene[0]["w"], 720);
    EXPECT_EQ(scene[0]["layer"], 1000);
    EXPECT_EQ(scene[1]["picture"], "docs:Image/clock.png");
    EXPECT_EQ(scene[1]["kind"], "picture");
    EXPECT_EQ(scene[1]["x"], 10);
    EXPECT_EQ(scene[1]["y"], -20);
    EXPECT_EQ(scene[1]["h"], 60);
}

}  // namespace
}  // namespace zarvoro_sim

namespace zarvoro_sim {
namespace {

// A render controller that hands touches to the dispatcher it publishes, with a press listener over
// the window's centre, and asks the host for a downloaded picture once the window exists.
struct TouchScreen : zarvoroot::RenderControllerInterface {
    // Adds only the node that the touch rectangle is bound to; listening and callbacks come from
    // the base class.
    struct Button : zarvoroot::BaseTouchClass {
        zarvoroot::TransNode root;
    };
    // Has to run before the first touch, since OnTouch goes through the pointer published here.
    // The button gets its rectangle, layer and callback before it is added as a listener.
    void Preload() override {
        dispatcher.Initialize();
        zarvoroot::g_touchEventManage_interface = &dispatcher;
        // The root is left at the window's centre, so the 100 by 100 rectangle takes a touch at
        // (360, 640) and misses one at (10, 10).
        button.bindrectnode(std::make_shared<zarvoroot::BindRectNode>(button.root, engine::Vec2(100, 100)));
        button.setLayer(10);
        button.setPressCallBack([this](zarvoroot::BaseTouchClass&, const std::any&) { ++presses; });
        dispatcher.AddListenEvent(engine::TouchType::Press, button);
    }
    void OnWindowCreated() override {
        // A second call keeps the picture of the first, so the download is asked for once.
        if (!picture) {
            picture = std::make_unique<zarvoroot::BaseNetImageNode>();
            picture->CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", 92, 10, nullptr);
            picture->SetShow(true);
        }
    }
    void OnUpdate(double) override {}
    void OnTouch(const engine::TouchInfo& t) override { zarvoroot::g_touchEventManage_interface->OnTouch(t); }
    // The dispatcher is a member of this controller, so the shared pointer is cleared before it
    // could outlive it.
    void Exit() override { zarvoroot::g_touchEventManage_interface = nullptr; }

    zarvoroot::BaseTouchEvent dispatcher;
    Button button;
    std::unique_ptr<zarvoroot::BaseNetImageNode> picture;
    int presses = 0;
};

// The stub pair with the touch screen as render controller, made once the runner's world exists.
SimRunner::Entry touchScreenEntry(std::shared_ptr<TouchScreen>& screen) {
    // The caller's pointer is captured by reference and filled only when the runner calls the
    // entry, so it must still exist then. The creator holds a copy and returns the same object,
    // which lets the test look at the controller the runner used.
    return [&screen](zarvoroot::ZarvoMain& main) {
        SimRunner::installStubControllers(main);
        screen = std::make_shared<TouchScreen>();
        main.renderControllerCreator = [s = screen] { return s; };
    };
}

TEST(SimTouchTest, ScriptTouchesReachTheDispatcherThroughTheMainObject) {
    std::ostringstream out;
    std::shared_ptr<TouchScreen> screen;
    SimRunner::Entry entry = touchScreenEntry(screen);
    // A press on the centre, then a press and a release near the upper left corner, outside the
    // button.
    SimRunner runner(options({"--frames", "3", "--debug"}), script(R"({"at":1,"touch":[0,360,640]}
{"at":2,"touch":[0,10,10]}
{"at":2,"touch":[2,10,10]})"),
                     out, entry, false);
    runner.run();
    // Only the press on the centre counts. The log lines below show that the other two touches
    // reached the dispatcher as well.
    EXPECT_EQ(screen->presses, 1);
    EXPECT_TRUE(runner.world().log().contains("ZarvoTouchEvent type 0 ontouch 360 640"));
    EXPECT_TRUE(runner.world().log().contains("press x:10 y:10"));
    EXPECT_TRUE(runner.world().log().contains("release x:10 y:10"));
}

TEST(SimTouchTest, ASuccessfulPictureTaskFromTheScriptWritesThePictureFirst) {
    std::ostringstream out;
    std::shared_ptr<TouchScreen> screen;
    SimRunner::Entry entry = touchScreenEntry(screen);
    // The script reports success without any data, so the picture file can only come from the
    // runner itself.
    SimRunner runner(options({"--frames", "2", "--dump-scene"}),
                     script(R"({"at":1,"taskFinish":[2,true,null]})"), out, entry, false);
    runner.run();
    // The file name is the hash of the default picture, the address, the size and the last number,
    // joined by hyphens. They repeat the arguments that TouchScreen gives to CreateResource, so a
    // change there has to be made here too.
    const std::string dest =
        "avatar/" + std::to_string(zarvoroot::hash("docs:Image/Avatar/avatar_dft.png-http://a/b.png-92-10")) +
        ".png";
    EXPECT_TRUE(runner.world().files().exists("root:" + dest));
    ASSERT_TRUE(screen->picture);
    // The node has the requested side of 92 in both directions.
    EXPECT_EQ(screen->picture->image->GetSize(), engine::Vec3(92, 92, 1));
    // The printed scene must name the downloaded file. The default picture would still be shown if
    // the task's callback had run before the file existed or not at all.
    EXPECT_NE(out.str().find("\"picture\":\"root:" + dest + "\""), std::string::npos);
}

}  // namespace
}  // namespace zarvoro_sim
