// Whole games played by the automatic player on the whole system, from the host's start message to
// the settled end: frames, swipes and everything the game does between them.
#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchLevels.h"

namespace zarvoro_bench {

namespace {

void playGame(benchmark::State& state, const std::function<std::string(int64_t)>& messageFor,
              BenchGame::Screen screen = BenchGame::Screen::Headless) {
    BenchGame game(screen);
    int64_t seed = 0;
    int64_t swipes = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        ++seed;
        if (!game.start(messageFor(seed))) {
            state.SkipWithError("the level was refused");
            return;
        }
        const BenchGame::Play play = game.playToEnd();
        if (!play.ended) {
            state.SkipWithError("the game did not end");
            return;
        }
        swipes += play.swipes;
        frames += play.frames;
        state.PauseTiming();
        game.dropRecords();
        state.ResumeTiming();
    }
    state.counters["swipes"] =
        benchmark::Counter(static_cast<double>(swipes), benchmark::Counter::kAvgIterations);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// A 9x9 level game of 20 steps, seeded anew each game.
void BM_Game_Level9x9(benchmark::State& state) {
    playGame(state, [](int64_t seed) { return startMessage(seededLevel(seed, 20)); });
}
BENCHMARK(BM_Game_Level9x9)->Unit(benchmark::kMillisecond);

// The same games on the real screen.
void BM_Game_Level9x9_Game(benchmark::State& state) {
    playGame(
        state, [](int64_t seed) { return startMessage(seededLevel(seed, 20)); }, BenchGame::Screen::Game);
}
BENCHMARK(BM_Game_Level9x9_Game)->Unit(benchmark::kMillisecond);

// The simulated host's online duel, played until its time runs out.
void BM_Game_CannedDuel(benchmark::State& state) {
    const std::string message = startMessage(cannedDuel());
    playGame(state, [&message](int64_t) { return message; });
}
BENCHMARK(BM_Game_CannedDuel)->Unit(benchmark::kMillisecond);

void BM_Game_CannedDuel_Game(benchmark::State& state) {
    const std::string message = startMessage(cannedDuel());
    playGame(
        state, [&message](int64_t) { return message; }, BenchGame::Screen::Game);
}
BENCHMARK(BM_Game_CannedDuel_Game)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zarvoro_bench
