/*
 * Records model calls by name and keeps the latest values given, without animating anything. Play
 * and Stop set the state that UpdateAnimation later returns, so playback does not end on its own
 * however much time is added.
 */
#include "platform/host/effect/EffectModel.h"

#include <algorithm>

namespace host {

void RecordedModel::SetShow(bool show) {
    calls.push_back(show ? "SetShow true" : "SetShow false");
    shown = show;
}

void RecordedModel::SetLoop(bool on) {
    calls.push_back(on ? "SetLoop true" : "SetLoop false");
    loop = on;
}

void RecordedModel::SetAnimationInterval(double first, double last) {
    calls.push_back("SetAnimationInterval");
    // With 100 frames the end is 99, so an interval of -5 to 250 becomes 0 to 99. The max gives 0
    // for a model without frames, since std::clamp needs a high bound no lower than its low one.
    const double end = std::max(0, frameCount - 1);
    firstFrame = std::clamp(first, 0.0, end);
    lastFrame = std::clamp(last, 0.0, end);
}

void RecordedModel::Reset(std::optional<double> frame) {
    calls.push_back("Reset");
    resetFrame = frame;
}

void RecordedModel::Play() {
    calls.push_back("Play");
    state = AnimationState::Playing;
}

void RecordedModel::Stop() {
    calls.push_back("Stop");
    state = AnimationState::Stopped;
}

AnimationState RecordedModel::UpdateAnimation(double seconds) {
    calls.push_back("UpdateAnimation");
    advanced += seconds;
    return state;
}

void RecordedModel::SetLocalPosition(const engine::Vec3& p) {
    calls.push_back("SetLocalPosition");
    position = p;
}

void RecordedModel::SetLocalScale(const engine::Vec3& s) {
    calls.push_back("SetLocalScale");
    scale = s;
}

void RecordedModel::SetLocalRotation(const engine::Quat& r) {
    calls.push_back("SetLocalRotation");
    rotation = r;
}

}  // namespace host
