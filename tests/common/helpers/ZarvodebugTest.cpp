/*
 * Exercises the debugger and profiler hooks through the global switches _DEBUG and _PROFILER and
 * the platform set on the World. With the switches off, or on Android, the hooks must leave no
 * trace; on Windows the debugger wins when both are on. The profiler counts updates and writes its
 * report at the 6000th one, or when it is ended earlier. Switches and zarvodebug state are global,
 * so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/zarvodebug.h"

using namespace zarvoroot;

namespace {

class DebugTools : public ::testing::Test {
  protected:
    void SetUp() override { zarvodebug::reset(); }
    void TearDown() override {
        _DEBUG = false;
        _PROFILER = false;
        zarvodebug::reset();
    }
    void callEveryHook() {
        zarvodebug::startDebugger();
        _COROUTINES_ON();
        _COROUTINES_OFF();
        _PROFILER_START();
        // 6000 updates are what a running profiler needs to write its report by itself, so a hook
        // that wrongly counts would show in the frames and in the file.
        for (int i = 0; i < 6000; ++i) _PROFILER_UPDATE();
        _PROFILER_END();
    }
    // followOn and followOff both have to be zero, so even a balanced pair of coroutine hooks
    // counts as a trace.
    bool untouched() {
        const auto& s = zarvodebug::state();
        return !s.debuggerStarted && s.followOn == 0 && s.followOff == 0 && !s.profilerRunning &&
               s.frames == 0 && s.reportsWritten == 0 && !world.files().exists(zarvodebug::kReportPath);
    }
    engine::World world;
};

TEST_F(DebugTools, SwitchesStartOff) {
    EXPECT_FALSE(_DEBUG);
    EXPECT_FALSE(_PROFILER);
}

TEST_F(DebugTools, HooksDoNothingWithSwitchesOffOnEveryPlatform) {
    for (auto p : {engine::Platform::Android, engine::Platform::Windows, engine::Platform::Other}) {
        world.setPlatform(p);
        callEveryHook();
        EXPECT_TRUE(untouched());
    }
}

TEST_F(DebugTools, ToolsExistOnlyOnWindows) {
    _DEBUG = true;
    _PROFILER = true;
    world.setPlatform(engine::Platform::Android);
    callEveryHook();
    EXPECT_TRUE(untouched());
    // With the debugger off nothing takes precedence over the profiler, so this second round tests
    // the profiler's own platform check.
    _DEBUG = false;
    callEveryHook();
    EXPECT_TRUE(untouched());
}

TEST_F(DebugTools, DebuggerTakesPrecedence) {
    _DEBUG = true;
    _PROFILER = true;
    world.setPlatform(engine::Platform::Windows);
    callEveryHook();
    const auto& s = zarvodebug::state();
    EXPECT_TRUE(s.debuggerStarted);
    EXPECT_EQ(s.followOn, 1);
    EXPECT_EQ(s.followOff, 1);
    // callEveryHook made 6000 updates, yet none was counted, because the debugger being on keeps
    // the profiler idle.
    EXPECT_EQ(s.frames, 0);
    EXPECT_FALSE(world.files().exists(zarvodebug::kReportPath));
}

TEST_F(DebugTools, ProfilerReportsOnceAtTheSixThousandthFrame) {
    _PROFILER = true;
    world.setPlatform(engine::Platform::Windows);
    _PROFILER_START();
    EXPECT_TRUE(zarvodebug::state().profilerRunning);
    for (int i = 1; i < 6000; ++i) {
        world.advanceClock(0.5);
        _PROFILER_UPDATE();
    }
    EXPECT_FALSE(world.files().exists(zarvodebug::kReportPath));
    // The loop made 5999 updates, so the next one is the 6000th. At half a second each the report
    // covers 3000 seconds.
    world.advanceClock(0.5);
    _PROFILER_UPDATE();
    ASSERT_TRUE(world.files().exists(zarvodebug::kReportPath));
    EXPECT_FALSE(zarvodebug::state().profilerRunning);
    auto report = world.files().read(zarvodebug::kReportPath);
    EXPECT_NE(report->find("frames: 6000"), std::string::npos);
    EXPECT_NE(report->find("seconds: 3000"), std::string::npos);

    // Removing the file makes a second write visible. Updates go on counting, 6000 + 7000 = 13000,
    // but no further report is written and the profiler is not running at the end, in spite of
    // another start.
    world.files().remove(zarvodebug::kReportPath);
    _PROFILER_START();
    for (int i = 0; i < 7000; ++i) _PROFILER_UPDATE();
    EXPECT_EQ(zarvodebug::state().frames, 13000);
    EXPECT_EQ(zarvodebug::state().reportsWritten, 1);
    EXPECT_FALSE(zarvodebug::state().profilerRunning);
    EXPECT_FALSE(world.files().exists(zarvodebug::kReportPath));
}

TEST_F(DebugTools, ProfilerEndWritesTheReport) {
    _PROFILER = true;
    world.setPlatform(engine::Platform::Windows);
    _PROFILER_START();
    // Ten frames are far short of 6000, so the report has to come from _PROFILER_END.
    for (int i = 0; i < 10; ++i) _PROFILER_UPDATE();
    _PROFILER_END();
    EXPECT_EQ(zarvodebug::state().reportsWritten, 1);
    EXPECT_NE(world.files().read(zarvodebug::kReportPath)->find("frames: 10"), std::string::npos);
}

}  // namespace
