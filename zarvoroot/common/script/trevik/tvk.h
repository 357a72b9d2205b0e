#pragma once
// The behaviour-tree runtime's shared vocabulary: status codes, node categories, the version, the
// identifier counter, node identifiers, the JSON reader for tree texts and the whole-second clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::tvk {

// What a node's tick reports. NONE is the absence of a status (a tick that returned nothing); the
// four codes keep their order, which the person scope relies on when it takes the smallest.
enum class Status : int { NONE = 0, SUCCESS = 1, FAILURE = 2, RUNNING = 3, ERROR = 4 };

inline constexpr const char* VERSION = "0.2.0";

inline constexpr const char* COMPOSITE = "composite";
inline constexpr const char* DECORATOR = "decorator";
inline constexpr const char* ACTION = "action";
inline constexpr const char* CONDITION = "condition";

// The process-wide identifier counter shared by trees and nodes: 1, 2, 3 ...; never reused.
int64_t createUUID();

// A node's identifier: its counter value, or the text identifier of its description.
using NodeId = std::variant<int64_t, std::string>;
std::string idText(const NodeId& id);

// The description a tree text holds; nothing, with the decode failure logged, when it is not JSON
// or nested too deeply.
std::optional<Json> decodeJson(std::string_view text);

// The clock of the timed nodes: the engine's wall clock in whole seconds.
int64_t clockSeconds();

const char* statusName(Status s);

}  // namespace zarvoroot::tvk
