#pragma once
// The development-tool switches and the hooks through which a remote debugger or a profiler follows
// the system on a development computer. Both tools exist only on Windows; everywhere else, and with
// both switches off, every hook does nothing.
#include <cstdint>
#include <string>

namespace zarvoroot {

// Remote debugging; off.
extern bool _DEBUG;
// Profiling; off. The debugger takes precedence: with both on, only the debugger runs.
extern bool _PROFILER;

// With _DEBUG on Windows: the debugger starts or stops following the current call context.
void _COROUTINES_ON();
void _COROUTINES_OFF();

// With _PROFILER on Windows and _DEBUG off: start the profiler; stop it and write the report.
void _PROFILER_START();
void _PROFILER_END();
// Same condition: counts completed frames; at the 6000th stops the profiler and writes the report once.
void _PROFILER_UPDATE();

namespace zarvodebug {

// Frames after which the profiler writes its report.
inline constexpr int64_t kProfiledFrames = 6000;
// Where the report goes, in the engine's file system.
inline constexpr const char* kReportPath = "docs:profiler.txt";

// With _DEBUG on Windows, starts the debugger; the main object calls this before any other work.
void startDebugger();

// What the stand-in tools did, for tests and the runner.
struct ToolState {
    bool debuggerStarted = false;
    int64_t followOn = 0;   // _COROUTINES_ON calls that reached the debugger
    int64_t followOff = 0;  // _COROUTINES_OFF calls that reached the debugger
    bool profilerRunning = false;
    double profilerStartedAt = 0;  // engine clock at start
    int64_t frames = 0;            // _PROFILER_UPDATE calls counted
    int64_t reportsWritten = 0;
};
const ToolState& state();
// Forgets everything the tools did (tests).
void reset();

}  // namespace zarvodebug
}  // namespace zarvoroot
