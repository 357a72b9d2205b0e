#pragma once
// The key under which a person target files what a tree node loaded: the node's identifier, a
// number or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace host {

using EffectObjectId = std::variant<int64_t, std::string>;

// A person's stage: nothing, a number or a text; a number never equals a text.
using EffectStage = std::variant<std::monostate, double, std::string>;

}  // namespace host
