// One-euro filtering of a tracked face of 106 landmarks (x and y each) per video frame: the tensor form over
// the whole face, and one number filter per coordinate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"
#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter_tensor.h"

namespace zarvoro_bench {

namespace {

using engine::Tensor;
using zarvoroot::lowpassfilter::oneeurofilter;
using zarvoroot::lowpassfilter::oneeurofilter_tensor;

constexpr Eigen::Index kLandmarks = 106;
constexpr double kFrame = 1.0 / 30;

// The landmarks of frame i: a slowly swaying face with a little jitter.
Tensor face(int i) {
    Tensor t({kLandmarks, 2});
    for (Eigen::Index k = 0; k < t.numel(); ++k)
        t[k] = 0.3 * std::sin(0.05 * i + 0.1 * static_cast<double>(k)) + 0.002 * std::sin(7.0 * i * k);
    return t;
}

void BM_OneEuroFace_Tensor(benchmark::State& state) {
    std::vector<Tensor> frames;
    for (int i = 0; i < 64; ++i) frames.push_back(face(i));
    oneeurofilter_tensor filter(0, frames[0], std::nullopt, 1, 0.5);
    double t = 0;
    size_t i = 0;
    for (auto _ : state) {
        t += kFrame;
        Tensor out = filter.filter(t, frames[++i % frames.size()]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_OneEuroFace_Tensor);

void BM_OneEuroFace_Numbers(benchmark::State& state) {
    std::vector<Tensor> frames;
    for (int i = 0; i < 64; ++i) frames.push_back(face(i));
    std::vector<oneeurofilter> filters;
    for (Eigen::Index k = 0; k < frames[0].numel(); ++k) filters.emplace_back(0, frames[0][k], 0, 1, 0.5);
    double t = 0;
    size_t i = 0;
    for (auto _ : state) {
        t += kFrame;
        const Tensor& sample = frames[++i % frames.size()];
        double sum = 0;
        for (size_t k = 0; k < filters.size(); ++k)
            sum += filters[k].filter(t, sample[static_cast<Eigen::Index>(k)]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OneEuroFace_Numbers);

}  // namespace

}  // namespace zarvoro_bench
