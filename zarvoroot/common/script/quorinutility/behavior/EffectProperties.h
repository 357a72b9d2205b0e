#pragma once
// How effect nodes read their properties: flags as the text "true", vectors as texts of three
// numbers separated by commas, numbers given as numbers or numeric texts.
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/effect/EffectObjectId.h"
#include "platform/math/Math.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::behavior {

// On only for the text "true".
bool flagProperty(const Json& properties, std::string_view key);
// The vector a text of exactly three numbers gives; the fallback when absent, and with an ERROR line
// for any other value.
engine::Vec3 vectorProperty(const Json& properties, std::string_view key, const engine::Vec3& fallback);
// A number, or the number a numeric text gives; nothing when absent or neither (the latter logged).
std::optional<double> numericProperty(const Json& properties, std::string_view key);
// A number or a text, kept in its form; nothing for any other value (logged) or none.
host::EffectStage stageProperty(const Json& properties, std::string_view key);

}  // namespace zarvoroot::behavior
