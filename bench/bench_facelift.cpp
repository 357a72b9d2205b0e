// Face reshaping per video frame: the driver's step for three tracked faces (landmark lists, boxes and
// the material's parameters), the face-lift quad's step that also reshapes the face records, and the
// post effect's 128 by 72 grid. Each reports its cost as a share of a 16.7 ms frame (target 0.5%).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/nodeutility.h"
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelift.h"
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelifting.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoro_bench {

namespace {

using namespace zarvoroot;

constexpr double kFrameSeconds = 1.0 / 60;

class ThreeFaces : public basevideodetect {
  public:
    ThreeFaces() { reset(); }
    Faces* GetFaces() override { return &faces; }
    // Three faces of 106 landmarks.
    void reset() {
        faces.clear();
        for (int f = 0; f < 3; ++f) {
            faceinfo& face = faces.emplace_back(engine::Vec2(720, 1280));
            for (int n = 0; n < 106; ++n)
                face.Keypoint.push_back({-0.6f + 0.4f * f + 0.003f * n, 0.3f * std::sin(0.06f * n)});
            face.picthrollyaw = engine::Vec3(0, 0, 10.0f * f);
        }
    }
    Faces faces;
};

// Runs the step once per iteration and reports one iteration's time as a percentage of a 60 Hz frame.
template <class F>
void runFrames(benchmark::State& state, F&& step) {
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["frame_share_pct"] =
        seconds / static_cast<double>(state.iterations()) / kFrameSeconds * 100;
}

void BM_FaceliftStep_ThreeFaces(benchmark::State& state) {
    engine::World world;
    CameraNode camera(engine::Vec2(720, 1280));
    ThreeFaces detector;
    g_videodetect = &detector;
    facelift driver;
    driver.Initialize(camera);
    driver.setWarpLevel(TF_FACE, 60);
    driver.setEyeParam(40);
    const NewFrameCallback step = driver.NewframeCallback();
    runFrames(state, [&] { (*step)(); });
    g_videodetect = nullptr;
}
BENCHMARK(BM_FaceliftStep_ThreeFaces);

void BM_FaceliftingStep_ThreeFaces(benchmark::State& state) {
    engine::World world;
    ThreeFaces detector;
    g_videodetect = &detector;
    facelifting quad;
    quad.Initialize();
    quad.setWarpLevel(5);
    const NewFrameCallback step = quad.NewframeCallback();
    // The reshaping moves the records' landmarks frame after frame, as it does on a still face.
    runFrames(state, [&] { (*step)(); });
    g_videodetect = nullptr;
}
BENCHMARK(BM_FaceliftingStep_ThreeFaces);

// The warp's draw each frame: the scene through the face-warp material over the grid, on a camera. The
// camera's image is small, so that the stand-in's clearing of pixels, which a GPU does, stays out of it.
void BM_FaceWarpDraw_128x72(benchmark::State& state) {
    engine::World world;
    CameraNode camera(engine::Vec2(8, 8));
    camera.Activate();
    ThreeFaces detector;
    g_videodetect = &detector;
    facelift driver;
    driver.Initialize(camera);
    (*driver.NewframeCallback())();
    runFrames(state, [&] {
        world.renderer().runCamera(*camera.camera);
        world.renderer().clearDrawLog();
    });
    g_videodetect = nullptr;
}
BENCHMARK(BM_FaceWarpDraw_128x72);

// Building the grid, done once when the post effect starts.
void BM_FaceWarpGridBuild_128x72(benchmark::State& state) {
    for (auto _ : state) {
        NodeUtility::Grid grid = NodeUtility::Tesslate(128, 72, false, true);
        benchmark::DoNotOptimize(grid.indicesstream->values.data());
    }
}
BENCHMARK(BM_FaceWarpGridBuild_128x72);

}  // namespace

}  // namespace zarvoro_bench
