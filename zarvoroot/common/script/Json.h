#pragma once
// The one JSON facility of the bundle: parse without exceptions, write as the host expects
// (whole numbers without a fraction, empty maps as {}).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonNesting.h"

namespace zarvoroot {

using Json = nlohmann::ordered_json;

namespace json {

// Deepest nesting of arrays and objects that a decoded text may hold: the engine's bound for every JSON
// text from outside.
inline constexpr size_t maxDepth = engine::kMaxJsonDepth;

// The decode of every JSON text that comes from outside the bundle (host messages, task results and
// pushes, level and JSON files, configurations). Nothing, and an ERROR log line naming `what`, when
// the text is not JSON or nests arrays and objects deeper than `maxDepth`.
std::optional<Json> parse(std::string_view text, std::string_view what = "json");
// True when the text nests arrays and objects deeper than `limit`, brackets inside strings not counted.
inline bool nestsDeeperThan(std::string_view text, size_t limit) {
    return engine::jsonNestsDeeperThan(text, limit);
}
// Writes compactly; a real with a whole value is written as an integer.
std::string dump(const Json& j);
// An empty object, written as {}.
inline Json object() {
    return Json::object();
}

// Tolerant readers: the key's value when present and of the right kind, otherwise the fallback.
// A value of the wrong kind is logged as a warning naming the key.
int64_t getInt(const Json& j, std::string_view key, int64_t fallback);
double getNumber(const Json& j, std::string_view key, double fallback);
bool getBool(const Json& j, std::string_view key, bool fallback);
std::string getString(const Json& j, std::string_view key, const std::string& fallback);
// The value under key when present (any kind), otherwise nullptr.
const Json* find(const Json& j, std::string_view key);

}  // namespace json
}  // namespace zarvoroot
