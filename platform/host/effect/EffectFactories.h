#pragma once
// How a person target makes what it loads; by default the recording stand-ins, which the face-effect
// module's owner may replace with the engine's own model and particle nodes.
#include <functional>
#include <memory>
#include <string>

#include "platform/host/effect/EffectModel.h"
#include "platform/host/effect/EffectParticles.h"
#include "platform/host/effect/EffectPhysics.h"
#include "platform/host/effect/EffectSound.h"

namespace host {

struct EffectFactories {
    std::function<std::unique_ptr<EffectModel>(const std::string& file)> model = [](const std::string& f) {
        return std::make_unique<RecordedModel>(f);
    };
    std::function<std::unique_ptr<EffectPhysics>(const std::string& file)> physics =
        [](const std::string& f) { return std::make_unique<RecordedPhysics>(f); };
    std::function<std::unique_ptr<EffectParticles>(const std::string& path)> particles =
        [](const std::string& p) { return std::make_unique<RecordedParticles>(p); };
    std::function<std::unique_ptr<EffectSound>(const std::string& file)> sound = [](const std::string& f) {
        return std::make_unique<RecordedSound>(f);
    };
};

}  // namespace host
