/*
 * Hands out service instances that work on the hub's own scripts and counters, so the hub must
 * outlive them. A refused creation gives null and is not counted.
 */
#include "platform/host/ml/MachineLearning.h"

#include "platform/host/ml/MlService.h"
#include "platform/host/ml/SegmentationService.h"

namespace host {

MachineLearning::MachineLearning() = default;
MachineLearning::~MachineLearning() = default;

std::unique_ptr<SegmentationService> MachineLearning::createSegmentation() {
    if (!segmentation.available) return nullptr;
    ++segmentationCalls.creates;
    return std::make_unique<SegmentationService>(segmentation, segmentationCalls);
}

std::unique_ptr<MlService> MachineLearning::createMl() {
    if (!mlAvailable) return nullptr;
    ++mlCreates;
    return std::make_unique<MlService>(*this);
}

}  // namespace host
