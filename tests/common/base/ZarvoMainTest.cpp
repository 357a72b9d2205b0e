/*
 * Follows the main object through its life: start, frames, timers, tasks, resizes, pause and
 * abort. The engine world calls Update, OnTouch and OnTimeCallback, which pass the event on to the
 * controllers, while messages to the host land in the recorder. Time is the world's own clock,
 * moved by hand, so frame times and rates come out the same on each run. Initialize has to come
 * first in nearly every test, because it makes the controllers and registers the engine callbacks.
 */
#include "zarvoroot/common/script/base/ZarvoMain.h"

#include <gtest/gtest.h>

#include "common/base/FrameFixture.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::testing {
namespace {

using ZarvoMainTest = FrameTest;

TEST_F(ZarvoMainTest, PublishesItselfAsTheCallbackHandleWhileItLives) {
    // The newest object holds the handle. Destroying an older one must leave it alone, and just
    // the holder's own end sets it to null.
    EXPECT_EQ(g_callbackhandle, main.get());
    auto second = std::make_unique<ZarvoMain>();
    EXPECT_EQ(g_callbackhandle, second.get());
    main.reset();
    EXPECT_EQ(g_callbackhandle, second.get());
    second.reset();
    EXPECT_EQ(g_callbackhandle, nullptr);
}

TEST_F(ZarvoMainTest, InitializePreparesEngineControllersAndHostInOrder) {
    render = std::make_shared<RecordingRender>(calls);
    // Starting values that differ from the expected ones, so the checks below also fail if Preload
    // is never called.
    size_t hostCallsAtPreload = 99;
    double scaleAtPreload = 0;
    render->onPreload = [&] {
        hostCallsAtPreload = host.calls().size();
        scaleAtPreload = baseConstants().globalscale;
    };
    // Moves the clock off 0, so that the begin time checked at the end can be told from an
    // untouched default.
    world.advanceClock(2.5);
    EXPECT_TRUE(main->Initialize());

    // Both controllers are made before either is started, so each may count on the other being
    // there.
    EXPECT_EQ(calls, (std::vector<std::string>{"logic.created", "render.created", "logic.Initialize",
                                               "render.Preload"}));
    // The host hears of the finished start after Preload has run, never before, and by then the
    // scale already has its value.
    EXPECT_EQ(hostCallsAtPreload, 0u);
    EXPECT_EQ(scaleAtPreload, 1.0);
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0].call, "InitFinished");
    EXPECT_EQ(host.calls()[0].text, "{}");
    EXPECT_NE(main->appInvoker(), nullptr);

    ASSERT_EQ(world.updateCallbacks().size(), 1u);
    EXPECT_EQ(world.updateCallbacks()[0].agent, main->agent());
    EXPECT_EQ(world.updateCallbacks()[0].method, "Update");
    EXPECT_TRUE(world.updateCallbacks()[0].synchronous);
    ASSERT_EQ(world.touchCallbacks().size(), 1u);
    EXPECT_EQ(world.touchCallbacks()[0].method, "OnTouch");
    // Initialize does not sign up for the one-second timer; that takes a call of its own.
    EXPECT_TRUE(world.timers().empty());
    EXPECT_DOUBLE_EQ(world.actionAccuracy(), 0.001);
    EXPECT_TRUE(world.dynamicBatching());

    CameraNode* cam = main->mainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(world.activeCamera(), cam->GetNode());
    EXPECT_TRUE(cam->GetNode()->matricesValid());
    EXPECT_EQ(cam->GetNode()->projection(), engine::Projection::RealCamera);
    EXPECT_FLOAT_EQ(cam->GetNear(), 0.01f);
    EXPECT_FLOAT_EQ(cam->GetFar(), 10.0f);
    EXPECT_EQ(cam->GetPosition(), engine::Vec3(0, 0, 1));
    EXPECT_EQ(cam->GetUp(), engine::Vec3(0, 1, 0));

    // The id counter stands at 1 and is raised before use, so the first task gets 2.
    EXPECT_EQ(main->lastTaskId(), 1);
    EXPECT_FALSE(main->registeredToTimerSystem());
    EXPECT_TRUE(main->timerPaused());
    EXPECT_DOUBLE_EQ(main->beginTime(), 2.5);
}

TEST_F(ZarvoMainTest, RegistriesAreEmptiedBeforeTheControllersAreMade) {
    main->registerTimerCallback(1, "stale", nullptr);
    main->registerRenderCallback(nullptr);
    // Registers from inside Initialize. Had the registries been emptied after the creators ran,
    // this timer and this task would be lost; an id of 2 also shows that the counter was already
    // reset.
    onLogicCreated = [&] {
        main->registerTimerCallback(1, "callbackTimer", nullptr);
        EXPECT_EQ(main->registerRenderCallback(nullptr), 2);
    };
    main->Initialize();
    EXPECT_NE(main->timer("callbackTimer"), nullptr);
    EXPECT_EQ(main->timer("stale"), nullptr);
    EXPECT_EQ(main->timerCount(), 1u);
    EXPECT_EQ(main->taskCallbacks().size(), 1u);
}

TEST_F(ZarvoMainTest, TaskIdsStartAtTwoAndInitializeStartsThemOver) {
    main->Initialize();
    EXPECT_EQ(main->registerRenderCallback(nullptr), 2);
    EXPECT_EQ(main->registerRenderCallback(nullptr), 3);
    EXPECT_EQ(main->registerRenderCallback(nullptr, false), 4);
    // Ids start over here, so an id is good just until the next Initialize: the second 2 belongs
    // to a different task.
    main->Initialize();
    EXPECT_EQ(main->registerRenderCallback(nullptr), 2);
    EXPECT_EQ(main->taskCallbacks().size(), 1u);
}

TEST_F(ZarvoMainTest, TaskRegisteredToBeDroppedRunsOnce) {
    debugOn();
    main->Initialize();
    std::vector<std::pair<bool, std::optional<std::string>>> seen;
    int64_t id = main->registerRenderCallback([&](bool ok, const std::optional<std::string>& rst) {
        seen.emplace_back(ok, rst);
        // Taking the entry out first means the callback may register or finish tasks without
        // meeting itself.
        EXPECT_EQ(main->taskCallbacks().count(2), 0u);  // dropped before the callback runs
    });
    EXPECT_TRUE(logged("[app-task] registerRenderCallback opId:2 dwf:true"));
    EXPECT_TRUE(main->onAppTaskFinish(id, true, std::string("{\"a\":1}")));
    EXPECT_TRUE(logged("[app-task] onAppTaskFinish opId:2 success:true rst:{\"a\":1}"));
    EXPECT_TRUE(logged("[app-task] onAppTaskFinish clear callback, opId:2"));
    // A second completion finds nothing under the id and returns false; an absent result is logged
    // as nil.
    EXPECT_FALSE(main->onAppTaskFinish(id, true, std::nullopt));
    EXPECT_TRUE(logged("[app-task] onAppTaskFinish opId:2 success:true rst:nil"));
    EXPECT_TRUE(logged("[app-task] onAppTaskFinish callback is nil, opId:2"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].first);
    EXPECT_EQ(seen[0].second, "{\"a\":1}");
}

TEST_F(ZarvoMainTest, TaskRegisteredToStayRunsAtEveryCompletionUntilUnregistered) {
    debugOn();
    main->Initialize();
    std::vector<bool> seen;
    // The last argument, false, keeps the callback filed through successes and failures alike, as
    // repeated pushes need. It goes when it is unregistered.
    int64_t id = main->registerRenderCallback(
        [&](bool ok, const std::optional<std::string>&) { seen.push_back(ok); }, false);
    EXPECT_TRUE(logged("dwf:false"));
    EXPECT_TRUE(main->onAppTaskFinish(id, true, std::string("push 1")));
    EXPECT_TRUE(main->onAppTaskFinish(id, false, std::nullopt));
    EXPECT_TRUE(main->onAppTaskFinish(id, true, std::string("push 2")));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(logged("clear callback"));
    main->unregisterRenderCallback(id);
    EXPECT_FALSE(main->onAppTaskFinish(id, true, std::nullopt));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ZarvoMainTest, UnknownTaskIdsAreOnlyLogged) {
    debugOn();
    main->Initialize();
    // A task filed without a callback still counts as found and returns true. It is dropped as
    // well, which is why its id, 2, is among the unknown ones below.
    EXPECT_TRUE(
        main->onAppTaskFinish(main->registerRenderCallback(nullptr), true, std::nullopt));  // no callback
    for (int64_t id : {0, 1, 2, 99, -5}) {
        EXPECT_FALSE(main->onAppTaskFinish(id, false, std::string())) << id;
        EXPECT_TRUE(logged("[app-task] onAppTaskFinish callback is nil, opId:" + std::to_string(id))) << id;
    }
}

TEST_F(ZarvoMainTest, TimersFireOnTheFirstTickThenEveryTimespanTicks) {
    struct Case {
        double timespan;
        std::vector<int> ticks;
    };
    // A timespan of 2.5 behaves like 3: two ticks after firing are not enough, the third is. Spans
    // of 0 or less are met at each tick.
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7}},  {3, {1, 4, 7}}, {2.5, {1, 4, 7}}, {0, {1, 2, 3, 4, 5, 6, 7}},
        {-2, {1, 2, 3, 4, 5, 6, 7}},
    };
    main->Initialize();
    int tick = 0;
    std::map<double, std::vector<int>> fired;
    for (const auto& c : cases) {
        double span = c.timespan;
        // Each timer needs a name of its own, as a second registration under the same name is
        // ignored. The span is captured by value because it ends with this pass of the loop, the
        // tick by reference to read it when firing.
        main->registerTimerCallback(span, "t" + numberText(span),
                                    [&, span](const std::any&) { fired[span].push_back(tick); });
    }
    for (tick = 1; tick <= 7; ++tick) main->OnTimeCallback();
    for (const auto& c : cases) EXPECT_EQ(fired[c.timespan], c.ticks) << c.timespan;
}

TEST_F(ZarvoMainTest, FirstTimerRegistrationStaysAndArgsReachTheCallback) {
    main->Initialize();
    std::vector<std::string> seen;
    main->registerTimerCallback(
        1, "callbackTimer", [&](const std::any& a) { seen.push_back(std::any_cast<std::string>(a)); },
        std::string("first"));
    // The name is taken, so timespan, callback and argument are all ignored and the first
    // registration keeps firing.
    main->registerTimerCallback(
        5, "callbackTimer", [&](const std::any&) { seen.push_back("second"); }, std::string("ignored"));
    EXPECT_EQ(main->timer("callbackTimer")->timespan, 1);
    main->OnTimeCallback();
    main->OnTimeCallback();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first"}));
    main->unregisterTimer("callbackTimer");
    // Removing an unknown name does nothing and is no error.
    main->unregisterTimer("never filed");
    main->OnTimeCallback();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ZarvoMainTest, TimerRemovedDuringATickDoesNotFireLaterInThatTick) {
    main->Initialize();
    std::vector<std::string> fired;
    // The callback removes a timer that is still to come in this tick, and then itself while it is
    // running. The pass over the timers has to survive both, and "b" must not fire even once.
    main->registerTimerCallback(1, "a", [&](const std::any&) {
        fired.push_back("a");
        main->unregisterTimer("b");
        main->unregisterTimer("a");
    });
    main->registerTimerCallback(1, "b", [&](const std::any&) { fired.push_back("b"); });
    main->OnTimeCallback();
    main->OnTimeCallback();
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
    EXPECT_EQ(main->timerCount(), 0u);
}

TEST_F(ZarvoMainTest, TimerServiceRegistrationIsMadeOnceAndTicksEverySecond) {
    debugOn();
    main->Initialize();
    main->OnResume();
    int ticks = 0;
    main->registerTimerCallback(1, "count", [&](const std::any&) { ++ticks; });
    // Three seconds pass, yet filing a timer does not start the ticks; the main object has to be
    // registered with the engine's timer service.
    for (int i = 0; i < 30; ++i) world.step(0.1);
    EXPECT_EQ(ticks, 0);  // no tick before the registration
    main->doRegisterToTimerSystem();
    // The second call must not add a second engine timer, which would make everything tick twice a
    // second.
    main->doRegisterToTimerSystem();
    ASSERT_EQ(world.timers().size(), 1u);
    EXPECT_EQ(world.timers()[0].method, "OnTimeCallback");
    EXPECT_EQ(world.timers()[0].interval, 1.0);
    EXPECT_TRUE(main->registeredToTimerSystem());
    EXPECT_TRUE(logged("[TimerSystem] register to timer system"));
    // 2.5 s at one tick a second is two ticks, and the half second left over brings none.
    for (int i = 0; i < 25; ++i) world.step(0.1);
    EXPECT_EQ(ticks, 2);
    main->doUnregisterToTimerSystem();
    EXPECT_TRUE(world.timers().empty());
    EXPECT_TRUE(logged("[TimerSystem] unregister from timer system"));
    for (int i = 0; i < 20; ++i) world.step(0.1);
    EXPECT_EQ(ticks, 2);
}

// A fresh engine, host and main object without controllers, for a table row of its own.
struct BareFrame {
    // The order of these members is used by the structured bindings below as world, host, main. It
    // also has the main object destroyed before the host it was given.
    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    BareFrame() {
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        // The creators exist but return no controller, so frames are counted with nothing else
        // taking part.
        main.logicControllerCreator = [] { return nullptr; };
        main.renderControllerCreator = [] { return nullptr; };
        main.Initialize();
    }
};

TEST_F(ZarvoMainTest, FrameRateIsReportedOnlyPastThreeSeconds) {
    struct Case {
        std::vector<double> steps;
        std::vector<double> reports;  // the rates reported, in order
    };
    // A report needs more than three seconds: six steps of 0.5 are exactly 3.0, with no rounding,
    // and give none. In the last row the first frame alone reports 1 / 3.5, and the next seven
    // make 3.5 s again, giving 7 / 3.5.
    const Case cases[] = {
        {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {}},                            // exactly 3.0 s: no report
        {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {2}},                      // the 7th frame brings 3.5 s
        {{0.99, 1.0, 1.0}, {}},                                          // 2.99 s
        {{0.99, 1.0, 1.0, 0.02}, {4 / 3.01}},                            // 3.01 s, the frame counted
        {{3.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {1 / 3.5, 7 / 3.5}},  // counting starts over
    };
    for (const auto& c : cases) {
        BareFrame bare;
        auto& [w, h, m] = bare;
        for (double dt : c.steps) w.step(dt);
        auto reports = h.callsNamed("SendDataWithCode");
        ASSERT_EQ(reports.size(), c.reports.size()) << c.steps.size();
        for (size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].code, _CODE_FPS);
            // Compared as numbers within a tolerance, since the text holds a shortened form of the
            // rate.
            EXPECT_NEAR(std::stod(reports[i].text), c.reports[i], 1e-9);
        }
    }
}

TEST_F(ZarvoMainTest, FrameRateTextIsTheShortForm) {
    main->Initialize();
    // Seven frames in 3.5 s are a rate of 2, sent as "2" without a decimal part.
    for (int i = 0; i < 7; ++i) world.step(0.5);
    EXPECT_EQ(sent(_CODE_FPS), (std::vector<std::string>{"2"}));
}

TEST_F(ZarvoMainTest, NoFrameRateReportBeforeTheHostBridgeExists) {
    // Five seconds are well past the reporting limit, so the silence comes from Initialize not
    // having run, not from too little time.
    for (int i = 0; i < 5; ++i) {
        world.advanceClock(1);
        main->Update();
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(ZarvoMainTest, FirstFrameTimeRunsFromInitialize) {
    // The ten seconds before the start must not be in the first frame, which gets 0.25 and not
    // 10.25.
    world.advanceClock(10);
    main->Initialize();
    world.step(0.25);
    ASSERT_EQ(logic->frameTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(logic->frameTimes[0], 0.25);
    EXPECT_EQ(calls.back(), "render.OnUpdate");
}

TEST_F(ZarvoMainTest, FrameBetweenPauseAndResumeGetsNoTimeAndRestartsTheClock) {
    main->Initialize();
    main->OnResume();
    world.step(0.5);
    main->OnPause();
    world.advanceClock(100);
    world.step(0.5);
    world.step(0.25);
    // The frame after the pause gets 0 and restarts the clock, so neither the 100 s nor its own
    // 0.5 s reaches the logic controller; the next frame is measured normally.
    EXPECT_EQ(logic->frameTimes, (std::vector<double>{0.5, 0, 0.25}));
    EXPECT_TRUE(sent(_CODE_FPS).empty());
}

TEST_F(ZarvoMainTest, AFrameRightAfterAPauseIsLeftOutOfTheRate) {
    // Eight seconds at a true 60 frames a second, the host pausing before every n-th frame.
    for (int pauseEvery : {0, 2, 3}) {
        BareFrame bare;
        auto& [w, h, m] = bare;
        for (int frame = 1; frame <= 480; ++frame) {
            // Zero stands for no pauses and is tested first, as a remainder by zero is undefined.
            if (pauseEvery && frame % pauseEvery == 0) m.OnPause();
            w.step(1.0 / 60);
        }
        auto reports = h.callsNamed("SendDataWithCode");
        ASSERT_FALSE(reports.empty()) << pauseEvery;
        // Counting the frame after a pause while its time is left out would give 120 for a pause
        // every second frame and 90 for every third.
        for (const auto& r : reports) EXPECT_NEAR(std::stod(r.text), 60, 1e-6) << pauseEvery;
    }
    // Paused before every frame: no time passes for the count, and no frame is counted.
    main->Initialize();
    // 300 frames would be five seconds, enough for a report if their time were counted.
    for (int frame = 0; frame < 300; ++frame) {
        main->OnPause();
        world.step(1.0 / 60);
    }
    EXPECT_EQ(main->framesCounted(), 0);
    EXPECT_EQ(main->cumulatedTime(), 0);
    EXPECT_TRUE(sent(_CODE_FPS).empty());
}

TEST_F(ZarvoMainTest, NestedUpdateCountsTheFrameButSkipsTheControllers) {
    main->Initialize();
    int nested = 0;
    logic->onUpdate = [&](double) {
        // Just the first call nests; without this the update would call itself without end.
        if (nested++ == 0) {
            world.advanceClock(0.1);
            main->Update();
        }
    };
    world.step(0.5);
    // The inner update is counted as a frame of 0.1 s but does not reach the controllers a second
    // time.
    EXPECT_EQ(main->framesCounted(), 2);
    EXPECT_EQ(logic->frameTimes.size(), 1u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "render.OnUpdate"), 1);
    // A further frame reaches the logic controller again, so the guard against nesting is released
    // when the outer update ends.
    world.step(0.5);
    EXPECT_EQ(logic->frameTimes.size(), 2u);
}

TEST_F(ZarvoMainTest, ResizeWithoutAWholeSizeChangesNothing) {
    debugOn();
    main->Initialize();
    host.clear();
    calls.clear();
    // Either side being zero, or a negative width, is enough to ignore the resize; the debug line
    // is written all the same.
    for (auto [w, h] : std::vector<std::pair<double, double>>{{0, 0}, {0, 1280}, {720, 0}, {-720, 1280}}) {
        main->OnResizeView(0, 0, w, h);
        EXPECT_TRUE(logged("OnResizeView w:" + numberText(w) + " h:" + numberText(h)));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(baseConstants().globalscale_set);
    EXPECT_EQ(baseConstants().screenhight, 1700);
}

TEST_F(ZarvoMainTest, EachResizeWithASizeRescalesBuildsAndTellsTheHost) {
    debugOn();
    main->Initialize();
    host.clear();
    calls.clear();
    main->OnResizeView(0, 0, 1080, 2340);
    // The scale follows the width, 1080 / 720 = 1.5, and the height is stored as it came. The
    // resize to 720 sets it back to 1.0, so each resize counts afresh.
    EXPECT_DOUBLE_EQ(baseConstants().globalscale, 1.5);
    EXPECT_EQ(baseConstants().screenhight, 2340);
    EXPECT_TRUE(logged("OnResizeView update global scale to:1.5"));
    EXPECT_TRUE(logged("render controller initialize finish"));
    main->OnResizeView(0, 0, 720, 1280);
    EXPECT_DOUBLE_EQ(baseConstants().globalscale, 1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"render.OnWindowCreated", "render.OnWindowCreated"}));
    EXPECT_EQ(host.callsNamed("SurfaceUpdated").size(), 2u);
}

TEST_F(ZarvoMainTest, TouchesFromTheEngineReachTheRenderController) {
    debugOn();
    main->Initialize();
    engine::TouchInfo t{{{3, engine::TouchType::Release, {0.25f, -0.5f}}}};
    // Goes in through the touch callback that Initialize registered, and has to arrive with the
    // same id and position.
    world.injectTouch(t);
    ASSERT_EQ(render->touches.size(), 1u);
    EXPECT_EQ(render->touches[0].points[0].id, 3);
    EXPECT_EQ(render->touches[0].points[0].position, engine::Vec2(0.25f, -0.5f));
    EXPECT_TRUE(logged("OnTouch called"));
}

TEST_F(ZarvoMainTest, HostTextReachesTheLogicControllerUnchangedAndIsNeverAFormat) {
    debugOn();
    main->Initialize();
    // Holds %s and %d on purpose: as a format string these would read arguments that do not exist.
    const std::string text = "{\"name\":\"100% %s %d\"}";
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(main->OnData(text));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(logic->data, (std::vector<std::string>{text}));
    EXPECT_TRUE(logged("JSON:" + text));
}

TEST_F(ZarvoMainTest, PauseAndResumeAlternateTheTimerServiceFromAPausedStart) {
    main->Initialize();
    // The pause flag is already set at the start, so this first pause does not touch the engine's
    // timers. It still collects garbage and sets the begin time to -1.
    EXPECT_TRUE(main->OnPause());  // the flag starts paused: the engine's service is left running
    EXPECT_FALSE(world.timersPaused());
    EXPECT_EQ(world.garbageCollections(), 1);
    EXPECT_DOUBLE_EQ(main->beginTime(), -1);
    EXPECT_TRUE(main->OnResume());
    EXPECT_FALSE(main->timerPaused());
    // 2.5 s stay under the reporting limit, so no report empties the count; it is back at 0 after
    // the resume because of the pause and resume.
    world.step(1.0);
    world.step(1.5);
    EXPECT_TRUE(main->OnPause());
    EXPECT_TRUE(world.timersPaused());
    EXPECT_TRUE(main->timerPaused());
    EXPECT_EQ(world.garbageCollections(), 2);
    world.advanceClock(4);
    EXPECT_TRUE(main->OnResume());
    EXPECT_FALSE(world.timersPaused());
    EXPECT_EQ(main->framesCounted(), 0);
    EXPECT_EQ(main->cumulatedTime(), 0);
    EXPECT_DOUBLE_EQ(main->beginTime(), world.clock());
    // A second resume without a pause between leaves the timers running.
    EXPECT_TRUE(main->OnResume());
    EXPECT_FALSE(world.timersPaused());
}

TEST_F(ZarvoMainTest, AbortLetsControllersExitAndLeavesTouchAndTimer) {
    main->Initialize();
    main->doRegisterToTimerSystem();
    calls.clear();
    // Lets the logic controller exit before the render controller and takes away the update
    // callback. The touch and timer registrations stay, so those two can still call the main
    // object.
    main->Abort();
    EXPECT_EQ(calls, (std::vector<std::string>{"logic.Exit", "render.Exit"}));
    EXPECT_TRUE(world.updateCallbacks().empty());
    EXPECT_EQ(world.touchCallbacks().size(), 1u);
    EXPECT_EQ(world.timers().size(), 1u);
    EXPECT_TRUE(world.aborted());
    // A frame after the abort must not reach a controller that has already exited.
    world.step(0.5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "logic.OnUpdate"), 0);
}

TEST_F(ZarvoMainTest, MissingCreatorsAreLoggedAndTheFrameStillRuns) {
    ZarvoMain bare;
    // Missing creators are logged as an error and Initialize still returns true. The calls below
    // go through each entry point in turn, and none may depend on a controller.
    EXPECT_TRUE(bare.Initialize());
    EXPECT_TRUE(world.log().contains("no logic controller creator", engine::LogLevel::Error));
    world.step(0.5);
    bare.OnResizeView(0, 0, 720, 1280);
    world.injectTouch({});
    EXPECT_TRUE(bare.OnData("{}"));
    bare.Abort();
}

TEST_F(ZarvoMainTest, DebugHooksFollowTheEntriesWhenTheDebuggerRuns) {
    world.setPlatform(engine::Platform::Windows);
    _DEBUG = true;
    main->Initialize();
    // Four entries follow: a frame, a touch, host data and a timer tick. Each switches the hook on
    // and off once, so both counts are 4; Initialize adds none.
    world.step(0.5);
    world.injectTouch({});
    main->OnData("{}");
    main->OnTimeCallback();
    // Set outside this test's own objects, so it is put back here before anything else can see it.
    _DEBUG = false;
    EXPECT_EQ(zarvodebug::state().followOn, 4);
    EXPECT_EQ(zarvodebug::state().followOff, 4);
}

}  // namespace
}  // namespace zarvoroot::testing
