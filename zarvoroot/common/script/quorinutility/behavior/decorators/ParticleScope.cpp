#include "zarvoroot/common/script/quorinutility/behavior/decorators/ParticleScope.h"

#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::behavior {

ParticleScope::ParticleScope(const Json& props) : ResourceScope("ParticleScope", props) {
    position = vectorProperty(properties, "position", engine::Vec3(0.0f));
    const double count = numberProperty("preloopcount", 0);
    preloopcount = count > 0 ? static_cast<int64_t>(std::min(count, static_cast<double>(kMaxPreloop))) : 0;
    if (count > kMaxPreloop) WARNING("ParticleScope: preloopcount limited to " + std::to_string(kMaxPreloop));
    if (!properties.is_object()) return;
    for (const auto& [k, v] : properties.items()) {
        if (k == "position" || k == "preloopcount") continue;
        if (v.is_string()) {
            paths.push_back(v.get<std::string>());
        } else {
            WARNING("ParticleScope: particle path is not a text: " + k);
        }
    }
}

void ParticleScope::loadAndInit(host::PersonTarget& person, tvk::Tick& tick) {
    const auto* systems = person.LoadParticles(paths, id);
    if (systems) {
        for (auto* p : *systems) {
            p->SetLocalPosition(position);
            for (int64_t i = 0; i < preloopcount; ++i) p->Update(0.033);
        }
    }
    ScopedKey k(*tick.blackboard, key::particlescope, systems);
    initChild(tick);
}

std::optional<tvk::Status> ParticleScope::fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) {
    const auto* systems = person.GetParticles(id);
    if (!systems) return std::nullopt;
    ScopedKey k(*tick.blackboard, key::particlescope, systems);
    return child->_execute(tick);
}

}  // namespace zarvoroot::behavior
