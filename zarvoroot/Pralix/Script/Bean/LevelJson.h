#pragma once
// Readers for the host's level objects: a value that is absent or null reads as nothing, and so does a
// value of the wrong kind, which is also logged as a warning naming its key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::levelJson {

// A whole number; a real is cut to its whole part. A number beyond the 64-bit range reads as the nearest
// end of it, logged as a warning naming its key, so that the range checks after it refuse it instead of
// seeing it wrapped around.
std::optional<int64_t> optInt(const Json& j, std::string_view key);
std::optional<double> optNumber(const Json& j, std::string_view key);
// A flag that every value but the number 0 raises: a number as it is, any other value (a truth value
// of either kind, a text, a list, an object) as 1, whatever it says.
std::optional<double> optFlag(const Json& j, std::string_view key);
std::optional<bool> optBool(const Json& j, std::string_view key);
std::optional<std::string> optString(const Json& j, std::string_view key);
// An identifier that the host may send as a text or as a number, in one form: a text as it is, a number
// as its decimal text (the form in which user ids are compared).
std::optional<std::string> optIdText(const Json& j, std::string_view key);
// The array or object under the key, or nullptr.
const Json* optArray(const Json& j, std::string_view key);
const Json* optObject(const Json& j, std::string_view key);

}  // namespace zarvoroot::levelJson
