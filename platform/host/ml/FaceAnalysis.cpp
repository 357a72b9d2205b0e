/*
 * Copies the scripted faces into the found ones, so later edits to the script show only after
 * another run.
 */
#include "platform/host/ml/FaceAnalysis.h"

#include <algorithm>

namespace host {

void FaceAnalysis::Run(const engine::ImageStreamPtr& frame) {
    ++runs_;
    if (!frame) ++runsWithoutFrame_;
    lastFrame_ = frame;
    // A negative maximum counts as 0; cast directly it would become huge and lift the limit.
    const size_t count = std::min(faces.size(), static_cast<size_t>(std::max(maxFaces_, 0)));
    found_.assign(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace host
