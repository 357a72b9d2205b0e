/*
 * Keeps what a particle system is told without simulating it: resets are counted, and update times
 * are listed in order, apart for Update and AsyncUpdate.
 */
#include "platform/host/effect/EffectParticles.h"

#include <algorithm>

namespace host {

const std::vector<std::string>& RecordedParticles::parameterNames() {
    static const std::vector<std::string> names = {"Alpha", "Angle", "Scale", "Hue",
                                                   "Size",  "Speed", "Life",  "Rotation"};
    return names;
}

void RecordedParticles::SetShow(bool show) {
    shown = show;
}

void RecordedParticles::Reset() {
    ++resets;
}

void RecordedParticles::Update(double seconds) {
    updates.push_back(seconds);
}

void RecordedParticles::AsyncUpdate(double seconds) {
    asyncUpdates.push_back(seconds);
}

void RecordedParticles::SetParamMultipiler(const std::string& name, double value) {
    const auto& known = parameterNames();
    // Names must match exactly, case included. An unknown one leaves the map unchanged; a repeated
    // one overwrites its earlier value.
    if (std::find(known.begin(), known.end(), name) != known.end()) multipliers[name] = value;
}

void RecordedParticles::SetGlobalOffset(const engine::Vec3& v) {
    // Sets both the public vector and the recorded material parameter. Changing globaloffset in
    // place leaves the parameter as it was until this is called.
    globaloffset = v;
    parameters["PARTICLE_GLOBAL_OFFSET"] = v;
}

void RecordedParticles::SetGlobalScale(const engine::Vec3& v) {
    globalscale = v;
    parameters["PARTICLE_GLOBAL_SCALE"] = v;
}

void RecordedParticles::SetLocalPosition(const engine::Vec3& p) {
    position = p;
}

}  // namespace host
