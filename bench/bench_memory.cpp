// Memory of a thousand games played one after another in one process by the automatic player: the
// peak resident set, and the resident set and the allocator's bytes in use after the 10th game and
// after the 1000th, which should be the same within a few pages. A second thousand games shows
// whether what grew was a high-water mark being reached or growth that goes on.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchLevels.h"
#include "bench/support/ProcessMemory.h"

namespace zarvoro_bench {

namespace {

constexpr int64_t kGames = 1000;
constexpr int64_t kEarly = 10;
constexpr int64_t kMore = 2000;

void thousandGames(benchmark::State& state, BenchGame::Screen screen) {
    ProcessMemory early, late, more;
    int64_t swipes = 0;
    for (auto _ : state) {
        BenchGame game(screen);
        for (int64_t n = 1; n <= kMore; ++n) {
            if (!game.start(startMessage(seededLevel(n, 10)))) {
                state.SkipWithError("the level was refused");
                return;
            }
            const BenchGame::Play play = game.playToEnd();
            if (!play.ended) {
                state.SkipWithError("a game did not end");
                return;
            }
            swipes += play.swipes;
            game.dropRecords();
            if (n == kEarly) early = readProcessMemory();
            if (n == kGames) late = readProcessMemory();
            if (n == kMore) more = readProcessMemory();
        }
    }
    const double page = static_cast<double>(pageKiB());
    state.counters["games"] = static_cast<double>(kMore);
    state.counters["swipes"] = static_cast<double>(swipes);
    state.counters["rss_after_10_KiB"] = static_cast<double>(early.residentKiB);
    state.counters["rss_after_1000_KiB"] = static_cast<double>(late.residentKiB);
    state.counters["rss_growth_pages"] = static_cast<double>(late.residentKiB - early.residentKiB) / page;
    state.counters["peak_rss_KiB"] = static_cast<double>(late.peakResidentKiB);
    state.counters["heap_after_10_B"] = static_cast<double>(early.heapInUseBytes);
    state.counters["heap_after_1000_B"] = static_cast<double>(late.heapInUseBytes);
    state.counters["heap_growth_B"] = static_cast<double>(late.heapInUseBytes - early.heapInUseBytes);
    state.counters["rss_after_2000_KiB"] = static_cast<double>(more.residentKiB);
    state.counters["rss_growth_1000_to_2000_pages"] =
        static_cast<double>(more.residentKiB - late.residentKiB) / page;
    state.counters["heap_after_2000_B"] = static_cast<double>(more.heapInUseBytes);
    std::printf(
        "memory on the %s screen: %lld games; resident after game %lld %lld KiB, after game %lld %lld KiB "
        "(%+lld pages); "
        "peak %lld KiB; heap in use %lld B then %lld B (%+lld B)\n",
        BenchGame::name(screen), static_cast<long long>(kGames), static_cast<long long>(kEarly),
        static_cast<long long>(early.residentKiB), static_cast<long long>(kGames),
        static_cast<long long>(late.residentKiB),
        static_cast<long long>((late.residentKiB - early.residentKiB) / pageKiB()),
        static_cast<long long>(late.peakResidentKiB), static_cast<long long>(early.heapInUseBytes),
        static_cast<long long>(late.heapInUseBytes),
        static_cast<long long>(late.heapInUseBytes - early.heapInUseBytes));
}
void BM_Memory_ThousandGames(benchmark::State& state) {
    thousandGames(state, BenchGame::Screen::Headless);
}
BENCHMARK(BM_Memory_ThousandGames)->Iterations(1)->Unit(benchmark::kSecond);

// The same games on the real screen: its pools and widgets must stop growing too.
void BM_Memory_ThousandGames_Game(benchmark::State& state) {
    thousandGames(state, BenchGame::Screen::Game);
}
BENCHMARK(BM_Memory_ThousandGames_Game)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace zarvoro_bench
