// The per-frame cost of the whole system (engine step, main object, logic, and the headless or the real
// screen: names ending in "/game" play on the real one) during moves, and the cost of resolving a move from
// the swipe to the still board with only the work of its frames counted. Each benchmark first traces its move
// frame by frame to find the frame it times.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/support/BenchLevels.h"
#include "bench/support/MoveScenario.h"

namespace zarvoro_bench {

namespace {

constexpr int kTraceRuns = 15;
constexpr int kIterations = 300;

using Pick = std::function<std::optional<size_t>(const MoveTrace&)>;

using Screen = BenchGame::Screen;

void frameOfMove(benchmark::State& state, const MoveScenario& scenario, const Pick& pick, Screen screen) {
    MovePlayer player(scenario, screen);
    const MoveTrace trace = player.trace(kTraceRuns);
    if (trace.frames.empty()) {
        state.SkipWithError("the move does not play the same way twice, or the swipe starts no move");
        return;
    }
    const std::optional<size_t> picked = pick(trace);
    if (!picked) {
        state.SkipWithError("the move has no such frame");
        return;
    }
    const size_t k = *picked;
    for (auto _ : state) {
        if (!player.begin()) {
            state.SkipWithError("the level was refused");
            return;
        }
        player.swipe();
        for (size_t i = 0; i < k; ++i) player.frame();
        state.SetIterationTime(player.frame());
        const std::optional<int64_t> rest = player.settle();
        if (!rest || (k + 1 + static_cast<size_t>(*rest) != trace.frames.size() && !player.varies())) {
            state.SkipWithError("the move did not repeat");
            return;
        }
    }
    state.counters["frame"] = static_cast<double>(k);
    state.counters["frames"] = static_cast<double>(trace.frames.size());
    state.SetLabel(trace.describe(k));
}

void wholeMove(benchmark::State& state, const MoveScenario& scenario, Screen screen) {
    MovePlayer player(scenario, screen);
    size_t frames = 0;
    for (auto _ : state) {
        if (!player.begin()) {
            state.SkipWithError("the level was refused");
            return;
        }
        double seconds = player.swipe();
        frames = 0;
        while (!player.still()) {
            seconds += player.frame();
            if (++frames > 5000) {
                state.SkipWithError("the move does not come to rest");
                return;
            }
        }
        if (frames == 0) {
            state.SkipWithError("the swipe starts no move");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = static_cast<double>(frames);
}

// A frame of a running game whose board is still and takes swipes.
void idleFrame(benchmark::State& state, Screen screen) {
    BenchGame game(screen);
    if (!game.start(startMessage(seededLevel(3)))) {
        state.SkipWithError("the level was refused");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        game.step();
        if (++frames % 6000 == 0) {
            state.PauseTiming();
            game.dropRecords();
            state.ResumeTiming();
        }
    }
    state.SetLabel(game.takesSwipe() ? "still board" : "the board did not stay still");
}

const bool registered = [] {
    const std::pair<const char*, Pick> picks[] = {
        {"busiest", [](const MoveTrace& t) { return std::optional(t.busiest()); }},
        {"typical", [](const MoveTrace& t) { return std::optional(t.typical()); }},
        {"swap_end", [](const MoveTrace& t) { return t.swapEnd(); }},
        {"largest_batch", [](const MoveTrace& t) { return t.largestBatch(); }},
        {"most_drops", [](const MoveTrace& t) { return t.mostDrops(); }},
    };
    for (Screen screen : {Screen::Headless, Screen::Game}) {
        // The headless names stay as they were; the real screen's end in "/game".
        const std::string suffix = screen == Screen::Game ? "/game" : "";
        benchmark::RegisterBenchmark(("BM_IdleFrame" + suffix).c_str(), idleFrame, screen)
            ->Unit(benchmark::kMicrosecond);
        for (const MoveScenario& s : moveScenarios()) {
            for (const auto& [kind, pick] : picks)
                benchmark::RegisterBenchmark(("BM_Frame/" + s.name + "/" + kind + suffix).c_str(),
                                             frameOfMove, s, pick, screen)
                    ->UseManualTime()
                    ->Iterations(kIterations)
                    ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_Move/" + s.name + suffix).c_str(), wholeMove, s, screen)
                ->UseManualTime()
                ->Iterations(kIterations)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

}  // namespace zarvoro_bench
