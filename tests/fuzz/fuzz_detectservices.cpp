// Service answers through the segmentation and detection registry: each step of the input marks a
// service, initialises or resizes, scripts what a service answers (status codes, points, hand arrays,
// masks of any size), hands over a frame, asks the judges or reads a result.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace {

using namespace zarvoroot;

// Takes the detector's place in g_videodetect, so that code asking it for face landmarks gets
// points from the input. The optional always holds a value; having no landmarks shows as an empty
// array.
class FuzzDetector : public basevideodetect {
  public:
    std::optional<engine::Vec2Array> GetPixelFacekeypointArray() override { return landmarks; }
    engine::Vec2Array landmarks;
};

// Short lists make it likely that several steps hit the same service, for example one that scripts
// an answer and a later one that reads it.
constexpr int kTypes[] = {1, 2, 7, 9, 12, 3, 0};
constexpr int kServiceTypes[] = {0, 4, 6, 8, 9};

engine::Vec2Array points(FuzzedDataProvider& in) {
    engine::Vec2Array p(in.ConsumeIntegralInRange<size_t>(0, 64));
    for (auto& v : p) v = {in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()};
    return p;
}

// Sizes start at -2, so masks and frames with a negative or zero side are made as well as ordinary
// ones.
engine::ImageStreamPtr stream(FuzzedDataProvider& in) {
    const int w = in.ConsumeIntegralInRange<int>(-2, 300);
    const int h = in.ConsumeIntegralInRange<int>(-2, 300);
    return std::make_shared<engine::ImageStream>(
        engine::ImageStream::filled(w, h, engine::PixelFormat::Luminance8, 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declared first and so destroyed last, because the judge below keeps a reference to it and is
    // handed to the registry.
    FuzzedDataProvider in(data, size);
    engine::World world;
    world.setPlatform(in.ConsumeBool() ? engine::Platform::Windows : engine::Platform::Android);
    host::MachineLearning& ml = world.machineLearning();
    FuzzDetector detector;
    g_videodetect = &detector;
    faceseg registry;
    // Half of the inputs leave the registry empty, so every step also has to cope with types that
    // were not registered.
    if (in.ConsumeBool()) registry.RegisterAllSeg();
    auto owner = std::make_shared<int>(0);
    // The answer is drawn anew on each call, so the same judge can agree once and refuse the next
    // time. The owner and the judge are held here until the run ends, which keeps them valid for
    // later steps.
    auto judge = std::make_shared<const SegJudge>([&in](void*) { return in.ConsumeBool(); });

    // The step limit bounds the time of a long input; the other condition ends the run as soon as
    // there is nothing left to draw from.
    for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
        // Drawn for each step, even where the chosen case does not use it.
        const int type = in.PickValueInArray(kTypes);
        switch (in.ConsumeIntegralInRange<int>(0, 12)) {
            case 0:
                registry.SetSegMark(type, in.ConsumeBool());
                break;
            case 1:
                registry.Initialize(in.ConsumeIntegralInRange<int>(-1, 4000),
                                    in.ConsumeIntegralInRange<int>(-1, 4000));
                break;
            case 2:
                registry.Update(in.ConsumeBool() ? stream(in) : nullptr, in.ConsumeFloatingPoint<double>());
                break;
            case 3:
                registry.OnResizeView(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
                break;
            case 4:
                // Only scripts the service: the answer has an effect when a later step makes the
                // registry ask for it. The mask and status cases work the same way.
                ml.ml(in.PickValueInArray(kServiceTypes)).answer = points(in);
                break;
            case 5:
                ml.ml(in.PickValueInArray(kServiceTypes)).mask = stream(in);
                break;
            case 6:
                ml.ml(in.PickValueInArray(kServiceTypes)).initStatus = in.ConsumeIntegralInRange<int>(0, 4);
                break;
            case 7:
                ml.segmentation.mask = stream(in);
                break;
            case 8:
                ml.segmentation.initStatus = in.ConsumeIntegralInRange<int>(0, 8);
                break;
            case 9:
                detector.landmarks = points(in);
                break;
            case 10:
                // RunSegment follows in the same step, so a newly registered judge does not depend
                // on a later step to be reached.
                registry.RegisterSegJudgeFunc(type, owner, judge);
                registry.RunSegment();
                break;
            // Hands that came through the registry are added to 0 to 3 empty persons, so there may
            // be fewer persons than hands, or none.
            case 11: {
                registry.GetSegTexture(type);
                registry.GetSegTextureAndBox(type);
                if (auto hands = registry.GetSegKeypointArray(type)) {
                    Persons persons(in.ConsumeIntegralInRange<size_t>(0, 3));
                    handarray::addHands(persons, *hands, {720, 1280});
                }
                break;
            }
            // Value 12 ends up here. The points go straight to addHands, without the registry in
            // between, starting from no persons and with any finite float as the width.
            default: {
                Persons persons;
                handarray::addHands(persons, points(in), {in.ConsumeFloatingPoint<float>(), 1280});
                break;
            }
        }
    }
    // The detector is a local, so the global must not keep pointing to it after the return.
    g_videodetect = nullptr;
    return 0;
}
