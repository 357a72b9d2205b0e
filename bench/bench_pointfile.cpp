// Memory of the effect entry frame's replay on Windows while the file-replay detector reads its
// recording's point file: the heap that the parsed lines keep and the process's peak resident set while
// the file is read. Files of a million empty lines, of 64 million (past the line cap), of 70,000 lines
// of one face each (a 63 MB recording), of the most faces that a file the engine reads can hold, in
// lines of one face (with one action or two each) and in one line, and of that line after the line
// cap's worth of empty lines.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/ProcessMemory.h"
#include "platform/engine/World.h"
#include "zarvoroot/common/script/imageeffect/denoise_test.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"

namespace zarvoro_bench {

namespace {

using namespace zarvoroot;

// Hands the memory that earlier cases freed back to the system and lets the process's peak resident
// set start again from the resident set now.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A point file of `lines` empty lines.
void emptyLines(std::ostream& out, int64_t lines) {
    const std::string block(1 << 20, '\n');
    for (int64_t left = lines; left > 0; left -= static_cast<int64_t>(block.size()))
        out.write(block.data(), static_cast<std::streamsize>(std::min<int64_t>(left, block.size())));
}

// A recording of `lines` lines of one face each, about 900 bytes a line: 106 landmarks, angles, the face
// rectangle, no face action and no hand.
void oneFaceLines(std::ostream& out, int64_t lines) {
    std::string line = "0";
    for (int i = 0; i < 106; ++i)
        line += " " + std::to_string(300 + (i * 37) % 100) + " " + std::to_string(600 + (i * 53) % 100);
    line += " 1.2 -2.3 3.4 100 200 300 400 0 -1 -1 -1 -1 -1 -1 0\n";
    for (int64_t i = 0; i < lines; ++i) out << line;
}

// A line of one face written as briefly as can be, 456 bytes: a first value, then the face's 227 values,
// all 0 but its face action. A hand rectangle that does not begin with -1 is a hand: the face brings its
// hand's action, and with a face action that one too.
std::string shortestFaceLine(char faceAction) {
    std::string line = "0";
    for (int i = 0; i < 227; ++i) line += i == 219 ? std::string(" ") + faceAction : " 0";
    return line + "\n";
}

// The most faces a file under the engine's 64 MiB can hold: lines of one face and one action.
void shortestFaceLines(std::ostream& out, int64_t lines) {
    const std::string line = shortestFaceLine('0');
    for (int64_t i = 0; i < lines; ++i) out << line;
}

// The most a file under the engine's 64 MiB can hold: lines of one face and two actions.
void shortestActionLines(std::ostream& out, int64_t lines) {
    const std::string line = shortestFaceLine('1');
    for (int64_t i = 0; i < lines; ++i) out << line;
}

// The most faces a file under the engine's 64 MiB can hold on one line, written as briefly as can be:
// a first value, then groups of 227 zeros.
void denseLine(std::ostream& out, int64_t emptyLinesBefore) {
    const int64_t left = int64_t{64} * 1024 * 1024 - emptyLinesBefore;
    emptyLines(out, emptyLinesBefore);
    std::string face;
    for (int i = 0; i < 227; ++i) face += " 0";
    out << "0";
    for (int64_t i = 0; i < (left - 2) / 454; ++i) out << face;
    out << "\n";
}

void replay(benchmark::State& state, const std::function<void(std::ostream&, int64_t)>& write) {
    for (auto _ : state) {
        engine::World world;
        world.setPlatform(engine::Platform::Windows);
        world.setWindowSize({72, 128});
        const std::filesystem::path recording = world.folder() / "recording";
        std::filesystem::create_directories(recording);
        {
            std::ofstream out(recording / denoise_test::kSamplePointFile, std::ios::binary);
            write(out, state.range(0));
        }
        world.files().mount(denoise_test::kSampleFolder, recording);
        const int64_t bytes =
            static_cast<int64_t>(std::filesystem::file_size(recording / denoise_test::kSamplePointFile));
        resetPeak();
        const ProcessMemory before = readProcessMemory();
        auto frame = std::make_unique<denoise_test>();
        frame->Initialize();
        world.step(1.0 / 30);
        const ProcessMemory after = readProcessMemory();
        auto* detector = dynamic_cast<windowsvideodetect_file*>(frame->videoDetector());
        if (!detector) {
            state.SkipWithError("the frame replays no point file");
            return;
        }
        const auto lines = static_cast<double>(detector->lineCount());
        const auto kept = static_cast<double>(after.heapInUseBytes - before.heapInUseBytes);
        const auto peak = static_cast<double>(after.peakResidentKiB - before.residentKiB);
        state.counters["file_B"] = static_cast<double>(bytes);
        state.counters["lines_kept"] = lines;
        state.counters["heap_kept_B"] = kept;
        state.counters["heap_kept_per_line_B"] = lines > 0 ? kept / lines : 0;
        state.counters["peak_rss_growth_KiB"] = peak;
        std::printf(
            "point file of %lld bytes, %lld lines: %.0f lines kept, heap kept %.0f B (%.0f B a line), "
            "peak resident set %+.0f KiB\n",
            static_cast<long long>(bytes), static_cast<long long>(state.range(0)), lines, kept,
            lines > 0 ? kept / lines : 0, peak);
    }
}

void BM_PointFile_EmptyLines(benchmark::State& state) {
    replay(state, emptyLines);
}
BENCHMARK(BM_PointFile_EmptyLines)->Arg(1000000)->Arg(64000000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PointFile_OneFaceLines(benchmark::State& state) {
    replay(state, oneFaceLines);
}
BENCHMARK(BM_PointFile_OneFaceLines)->Arg(70000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PointFile_ShortestFaceLines(benchmark::State& state) {
    replay(state, shortestFaceLines);
}
BENCHMARK(BM_PointFile_ShortestFaceLines)
    ->Arg(int64_t{64} * 1024 * 1024 / 456)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_PointFile_ShortestActionLines(benchmark::State& state) {
    replay(state, shortestActionLines);
}
BENCHMARK(BM_PointFile_ShortestActionLines)
    ->Arg(int64_t{64} * 1024 * 1024 / 456)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The argument is the number of empty lines before the dense line: with the line cap's worth of them,
// the file reaches both caps.
void BM_PointFile_DenseLine(benchmark::State& state) {
    replay(state, denseLine);
}
BENCHMARK(BM_PointFile_DenseLine)->Arg(0)->Arg(999999)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace zarvoro_bench
