// Outside input of the detectors: the first byte picks the point-file format whose parser reads the
// rest as the text of a point file; or the rest becomes the host's face, motion, body and hand arrays,
// frame after frame, that the mobile detector turns into records.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/androidvideodetect.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"
#include "zarvoroot/common/script/videodecet/paserservice_action.h"
#include "zarvoroot/common/script/videodecet/paserservice_body.h"
#include "zarvoroot/common/script/videodecet/paserservice_point.h"

namespace {

using namespace zarvoroot;

// Registers a callback for each of the three answer shapes, writes the text to a file and starts
// the one parser that format selects. The parser is handed the agent and index of its
// registration, which is how its answer finds the matching callback.
void parse(int format, const std::string& text) {
    engine::World world;
    world.services().setWorkerThreadCount(0);
    ServiceCallbackRegistry registry(world.newAgent());
    // Each answer adds its length plus one, so an empty answer still counts: no faces add 1, three
    // faces add 4. The sum is not checked.
    size_t lines = 0;
    auto [faceAgent, faceIndex] = registry.RegisterCallback(serviceCallback(
        [&](std::vector<faceinfo> faces, std::vector<actioninfo>) { lines += faces.size() + 1; }));
    auto [pointAgent, pointIndex] = registry.RegisterCallback(
        serviceCallback([&](std::vector<faceinfo> faces) { lines += faces.size() + 1; }));
    auto [bodyAgent, bodyIndex] = registry.RegisterCallback(
        serviceCallback([&](std::vector<double> values) { lines += values.size() + 1; }));
    const std::string path = (world.folder() / "points.txt").string();
    // Binary mode keeps the input's line endings as they are. The temporary stream is destroyed at
    // the end of this statement, so the file is complete and closed before a parser opens it.
    std::ofstream(path, std::ios::binary) << text;
    const engine::Vec2 size(720, 1280);
    if (format == 0) paserservice_action::PaserFile(faceAgent, faceIndex, size, path);
    if (format == 1) paserservice_point::PaserFile(pointAgent, pointIndex, size, path);
    if (format == 2) paserservice_body::PaserFile(bodyAgent, bodyIndex, size, path);
    // Has to come before the return: the callbacks hold lines by reference, and the registry and
    // world are locals too.
    world.services().settle();
}

// Mixes floats of any size with whole numbers from -2 to 9, which are more likely to pass as
// counts or indexes. The length may be 0, and is once the input is used up.
std::vector<float> floats(FuzzedDataProvider& in, size_t most) {
    std::vector<float> v(in.ConsumeIntegralInRange<size_t>(0, most));
    for (float& f : v)
        f = in.ConsumeBool() ? in.ConsumeFloatingPoint<float>() : in.ConsumeIntegralInRange<int>(-2, 9);
    return v;
}

void detect(FuzzedDataProvider& in) {
    engine::World world;
    host::MachineLearning& ml = world.machineLearning();
    faceseg registry;
    registry.RegisterAllSeg();
    // The globals point to locals of this function, so both are set back to null before it
    // returns.
    g_faceseg = &registry;
    androidvideodetect d;
    g_videodetect = &d;
    d.Initialize("", "", "");
    d.SetTexture(engine::Vec2(in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()), 1);
    d.ActiveActions({in.ConsumeIntegral<uint32_t>(), in.ConsumeIntegral<uint32_t>()});
    ml.vision().frame = std::make_shared<engine::ImageStream>(
        engine::ImageStream::filled(8, 8, engine::PixelFormat::Yuv420, 0));
    // The detector is kept across frames, so records left by one frame meet arrays of another
    // length in the next. The arrays are sized independently and need not agree on the number of
    // faces.
    for (int frame = 0; frame < 8 && in.remaining_bytes() > 0; ++frame) {
        ml.vision().faces = floats(in, 700);
        ml.vision().motions = floats(in, 64);
        ml.vision().body = floats(in, 40);
        engine::Vec2Array hands(in.ConsumeIntegralInRange<size_t>(0, 20));
        for (auto& h : hands) h = {in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()};
        ml.ml(9).answer = hands;
        d.Update(1.0 / 30);
        d.GetNewFaceLandMark();
        d.isAction(in.ConsumeFloatingPoint<double>());
    }
    g_videodetect = nullptr;
    g_faceseg = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without this check the format byte would be read from an empty input. A single byte is
    // enough: the rest is then an empty text or an empty provider.
    if (size == 0) return 0;
    // Remainders 0 to 2 pick a file format and 3 picks the detector, so a first byte of 7 runs
    // detect.
    const int format = data[0] % 4;
    if (format < 3) {
        parse(format, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        FuzzedDataProvider in(data + 1, size - 1);
        detect(in);
    }
    return 0;
}
