// The decode of texts from outside the bundle: the canned start message, and objects of many keys, whose
// cost should grow with their size and not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"

namespace {

void BM_DecodeStartMessage(benchmark::State& state) {
    engine::World world;
    const std::string text = zarvoroot::json::dump(zarvoroot::FakeGameApp::startMessageJson());
    for (auto _ : state) benchmark::DoNotOptimize(zarvoroot::json::parse(text, "start message"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeStartMessage);

void BM_DecodeWideObject(benchmark::State& state) {
    engine::World world;
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(zarvoroot::json::parse(text, "wide object"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeWideObject)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace
