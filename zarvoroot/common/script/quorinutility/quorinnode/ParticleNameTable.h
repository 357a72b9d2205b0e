#pragma once
// The one name table of particle emitters: the names that emitter descriptions and the building and
// editing operations use for particle parameters, curve tangent modes, spawn types and life types.
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/scene/ParticleEmitter.h"

namespace zarvoroot {

// What a name of the name table stands for.
using ParticleEnum =
    std::variant<engine::ParticleParam, engine::TangentMode, engine::SpawnType, engine::LifeType>;

namespace particlenames {

// Nothing for a name that is not in the table.
std::optional<ParticleEnum> lookup(const std::string& name);
// The particle parameter of that name; nothing for a name of another family or none.
std::optional<engine::ParticleParam> param(const std::string& name);

// The setting of family T of that name; nothing for no name, or a name of another family or none.
template <class T>
std::optional<T> of(const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    auto e = lookup(*name);
    if (e && std::holds_alternative<T>(*e)) return std::get<T>(*e);
    return std::nullopt;
}

}  // namespace particlenames
}  // namespace zarvoroot
