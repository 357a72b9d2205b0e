/*
 * Plays the segmentation service from a script and a call record that it only refers to. Both must
 * outlive the instance, and instances made by one hub share them, so counts add up while settings
 * such as type or threshold show the latest call.
 */
#include "platform/host/ml/SegmentationService.h"

#include <memory>

#include "platform/host/ml/MachineLearning.h"

namespace host {

namespace {
// The largest stream the service makes: a 4096 by 4096 picture.
constexpr size_t kMaxStreamBytes = size_t{4096} * 4096;
}  // namespace

SegmentationService::SegmentationService(const SegmentationScript& script, SegmentationCalls& calls)
    : script_(script), calls_(calls) {}

bool SegmentationService::offersTypeSetting() const {
    return script_.typeSetting;
}

void SegmentationService::SetType(int type) {
    calls_.type = type;
}

int SegmentationService::Init(int width, int height, const std::string& modelPath) {
    ++calls_.inits;
    calls_.initWidth = width;
    calls_.initHeight = height;
    calls_.modelPath = modelPath;
    return script_.initStatus;
}

engine::ImageStreamPtr SegmentationService::GetConstantStream(int width, int height, int /*flag*/) {
    // Recorded before the size check, so refused sizes are listed too.
    calls_.constantStreams.emplace_back(width, height);
    const size_t bytes = engine::ImageStream::byteCount(width, height, engine::PixelFormat::Luminance8);
    // With one byte per pixel, 4096 by 4096 is exactly the bound and passes, while 4096 by 4097 is
    // refused before any memory is taken.
    if (bytes == 0 || bytes > kMaxStreamBytes) return nullptr;
    return std::make_shared<engine::ImageStream>(
        engine::ImageStream::filled(width, height, engine::PixelFormat::Luminance8, 0));
}

void SegmentationService::SetSpeedMode(int mode) {
    calls_.speedMode = mode;
}

void SegmentationService::SetThreshold(double threshold) {
    calls_.threshold = threshold;
}

engine::ImageStreamPtr SegmentationService::Run(const engine::ImageStreamPtr& frame) {
    ++calls_.runs;
    // A missing frame is only counted; the scripted mask is returned all the same.
    if (!frame) ++calls_.runsWithoutFrame;
    return script_.mask;
}

}  // namespace host
