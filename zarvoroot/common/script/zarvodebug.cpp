#include "zarvoroot/common/script/zarvodebug.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

bool _DEBUG = false;
bool _PROFILER = false;

namespace zarvodebug {
namespace {

ToolState g_state;

bool onWindows() {
    auto* w = engine::World::currentOrNull();
    return w && w->platform() == engine::Platform::Windows;
}

bool debuggerOn() {
    return _DEBUG && onWindows();
}
bool profilerOn() {
    return _PROFILER && !_DEBUG && onWindows();
}

double engineClock() {
    auto* w = engine::World::currentOrNull();
    return w ? w->clock() : 0;
}

void stopAndReport() {
    g_state.profilerRunning = false;
    double seconds = engineClock() - g_state.profilerStartedAt;
    std::string report = "profiler report\nframes: " + std::to_string(g_state.frames) +
                         "\nseconds: " + numberText(seconds) + "\n";
    if (seconds > 0) report += "fps: " + numberText(static_cast<double>(g_state.frames) / seconds) + "\n";
    if (engine::World::current().files().write(kReportPath, report))
        ++g_state.reportsWritten;
    else
        ERROR(std::string("profiler report not written: ") + kReportPath);
}

}  // namespace

void startDebugger() {
    if (debuggerOn()) g_state.debuggerStarted = true;
}

const ToolState& state() {
    return g_state;
}
void reset() {
    g_state = ToolState{};
}

}  // namespace zarvodebug

using zarvodebug::g_state;

void _COROUTINES_ON() {
    if (zarvodebug::debuggerOn()) ++g_state.followOn;
}

void _COROUTINES_OFF() {
    if (zarvodebug::debuggerOn()) ++g_state.followOff;
}

void _PROFILER_START() {
    // Runs once per process run: a written report is never followed by a second profile.
    if (!zarvodebug::profilerOn() || g_state.profilerRunning || g_state.reportsWritten > 0) return;
    g_state.profilerRunning = true;
    g_state.profilerStartedAt = zarvodebug::engineClock();
}

void _PROFILER_END() {
    if (zarvodebug::profilerOn()) zarvodebug::stopAndReport();
}

void _PROFILER_UPDATE() {
    if (!zarvodebug::profilerOn()) return;
    if (++g_state.frames == zarvodebug::kProfiledFrames) zarvodebug::stopAndReport();
}

}  // namespace zarvoroot
