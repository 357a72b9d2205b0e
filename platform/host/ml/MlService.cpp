/*
 * Answers from the hub's script for the current type and records each request there. The script is
 * read at call time, so a change in the hub reaches existing instances. SetType comes before Init
 * and Run, or they use type 0.
 */
#include "platform/host/ml/MlService.h"

#include "platform/host/ml/MachineLearning.h"

namespace host {

MlService::MlService(MachineLearning& hub) : hub_(hub) {}

bool MlService::offersTypeSetting() const {
    return hub_.mlTypeSetting;
}

void MlService::SetType(int type) {
    type_ = type;
}

void MlService::SetModelPath(int type, const std::string& path) {
    // Filed under the type passed in, which may differ from the one SetType chose.
    hub_.mlCalls(type).modelPaths.push_back(path);
}

int MlService::Init(int width, int height) {
    MlCalls& calls = hub_.mlCalls(type_);
    ++calls.inits;
    calls.initWidth = width;
    calls.initHeight = height;
    return hub_.ml(type_).initStatus;
}

std::optional<engine::Vec2Array> MlService::Run(const engine::Vec2Array& landmarks,
                                                const engine::ImageStreamPtr& frame) {
    MlCalls& calls = hub_.mlCalls(type_);
    ++calls.runs;
    if (!frame) ++calls.runsWithoutFrame;
    calls.lastLandmarkCount = landmarks.size();
    return hub_.ml(type_).answer;
}

engine::ImageStreamPtr MlService::GetMask(const engine::ImageStreamPtr& /*frame*/) {
    // Counted apart from runs; the mask comes from the script, whatever the frame.
    ++hub_.mlCalls(type_).maskRequests;
    return hub_.ml(type_).mask;
}

}  // namespace host
