#pragma once
// Tolerant readers of the JSON of description files (model folders, particle emitters): a value that is
// absent or of another kind counts as absent, and numbers are brought into the range of what takes them.
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::descriptionjson {

// The value under the key of an object, or nullptr.
const Json* at(const Json& j, const char* key);
// The value under a chain of keys, or nullptr; a null start gives nullptr.
const Json* at(const Json* j, std::initializer_list<const char*> keys);

std::optional<double> number(const Json* j);
// Numbers beyond a float's range are held at its limits.
float toFloat(double d);
std::optional<float> real(const Json* j);
// A whole number within int's range; a fraction is cut off.
std::optional<int> whole(const Json* j);
// True only for the flag true.
bool flag(const Json* j);
std::optional<std::string> text(const Json* j);
// The first n numbers (1 to 4) of a list, the rest 0; nothing when there are fewer or one is no number.
std::optional<engine::Vec4> numbers(const Json* j, int n);
// The first three numbers of a list.
std::optional<engine::Vec3> vec3(const Json* j);
// The list, or an empty one for anything else.
const Json& listOrEmpty(const Json* j);

}  // namespace zarvoroot::descriptionjson
