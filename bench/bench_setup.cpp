// Set-up of a game from the host's start message: decoding, the match controller's reset and set-up,
// and the dispatch of the set-up's view operations to the headless screen.
#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchLevels.h"
#include "bench/support/Stopwatch.h"

namespace zarvoro_bench {

namespace {

void setUp(benchmark::State& state, const std::string& message) {
    BenchGame game;
    int64_t done = 0;
    for (auto _ : state) {
        bool ok = false;
        state.SetIterationTime(secondsOf([&] { ok = game.start(message); }));
        if (!ok) {
            state.SkipWithError("the level was refused");
            return;
        }
        if (++done % 100 == 0) game.dropRecords();
    }
}

void BM_SetUp_Level9x9(benchmark::State& state) {
    setUp(state, startMessage(seededLevel(5)));
}
BENCHMARK(BM_SetUp_Level9x9)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SetUp_CannedDuel(benchmark::State& state) {
    setUp(state, startMessage(cannedDuel()));
}
BENCHMARK(BM_SetUp_CannedDuel)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zarvoro_bench
