#pragma once
// The clock of the benchmarks that time only part of an iteration (Google Benchmark's manual time).
#include <chrono>
#include <utility>

namespace zarvoro_bench {

// Seconds that the call took on the monotonic clock.
template <class F>
double secondsOf(F&& f) {
    const auto begin = std::chrono::steady_clock::now();
    std::forward<F>(f)();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - begin).count();
}

}  // namespace zarvoro_bench
