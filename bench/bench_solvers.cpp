// The dog-leg solver and Ceres' dog-leg on the same three small problems (the same residuals and
// Jacobians): time per solve from the problem's start, with the iterations each took.
#include <benchmark/benchmark.h>

#include "tests/support/SolverProblems.h"

namespace zarvoro_bench {

namespace {

using zarvoroot::testing::SolverProblem;

void solveWithDogleg(benchmark::State& state, const SolverProblem& problem) {
    int iterations = 0;
    for (auto _ : state) {
        engine::Tensor x = problem.start;
        iterations = zarvoroot::brennutility::dogleg(problem.blocks, x).iteration;
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["solver_iterations"] = iterations;
}

void solveWithCeres(benchmark::State& state, const SolverProblem& problem) {
    int iterations = 0;
    for (auto _ : state) iterations = zarvoroot::testing::solveWithCeres(problem).iterations;
    state.counters["solver_iterations"] = iterations;
}

const bool registered = [] {
    static const std::vector<SolverProblem> problems = zarvoroot::testing::solverProblems();
    for (const SolverProblem& p : problems) {
        benchmark::RegisterBenchmark(("BM_Dogleg/" + p.name).c_str(), solveWithDogleg, p)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_CeresDogleg/" + p.name).c_str(), solveWithCeres, p)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

}  // namespace zarvoro_bench
