/*
 * Turns the text names of emitter settings into engine enum values through one map that four enum
 * families share. lookup gives the value whatever its family, and param narrows it to particle
 * parameters. Since the map is shared, a name can stand for one value only, in one family.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNameTable.h"

#include <map>

namespace zarvoroot::particlenames {

using engine::ParticleParam;

std::optional<ParticleEnum> lookup(const std::string& name) {
    using engine::LifeType;
    using engine::SpawnType;
    using engine::TangentMode;
    // Built on the first call and only read after that. Keys match by exact spelling and case:
    // "Continus" and "Distrubance" are found, "Continuous" and "Disturbance" are not.
    static const std::map<std::string, ParticleEnum> table = {
        {"Alpha", ParticleParam::Alpha},
        {"Angle", ParticleParam::Angle},
        {"AngularVelocity", ParticleParam::AngularVelocity},
        {"Damping", ParticleParam::Damping},
        {"Hue", ParticleParam::Hue},
        {"Brightness", ParticleParam::Brightness},
        {"Saturation", ParticleParam::Saturation},
        {"Color", ParticleParam::Color},
        {"LinearVelocity", ParticleParam::LinearVelocity},
        {"LinearAccel", ParticleParam::LinearAccel},
        {"RadialAccel", ParticleParam::RadialAccel},
        {"Scale", ParticleParam::Scale},
        {"TangentAccel", ParticleParam::TangentAccel},
        {"Stretch", ParticleParam::Stretch},
        {"RotX", ParticleParam::RotX},
        {"RotY", ParticleParam::RotY},
        {"RotZ", ParticleParam::RotZ},
        {"ForceX", ParticleParam::ForceX},
        {"ForceY", ParticleParam::ForceY},
        {"ForceZ", ParticleParam::ForceZ},
        {"Distrubance", ParticleParam::Disturbance},
        {"AnimationFrame", ParticleParam::AnimationFrame},
        {"Linear", TangentMode::Linear},
        {"Free", TangentMode::Free},
        {"OneShot", SpawnType::OneShot},
        {"OneShotLoop", SpawnType::OneShotLoop},
        {"Continus", SpawnType::Continuous},
        {"Normal", LifeType::Normal},
        {"Loop", LifeType::Loop},
        {"Live", LifeType::Live},
    };
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// "Alpha" gives ParticleParam::Alpha; "Loop" is in the table but holds a LifeType, so it gives
// nothing.
std::optional<ParticleParam> param(const std::string& name) {
    return of<ParticleParam>(name);
}

}  // namespace zarvoroot::particlenames
