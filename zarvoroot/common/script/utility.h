#pragma once
// Engine-log helpers used everywhere, container dumps, and small text and number helpers.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

void LOG(std::string_view text);
void WARNING(std::string_view text);
void ERROR(std::string_view text);

// A number's text form: at most 14 significant digits, no trailing zeros, whole numbers without a point.
std::string numberText(double v);
// numberText(a) == numberText(b) for numbers close enough for their texts to coincide.
bool sameCloseNumberText(double a, double b);
// numberText(a) == numberText(b), decided by the numbers unless they are close enough for their
// texts to coincide; in line, as the rules ask it in their inner loops.
inline bool sameNumberText(double a, double b) {
    // Zeros of either sign compare equal but are written "0" and "-0".
    if (a == b) return a != 0 || std::signbit(a) == std::signbit(b);
    // Two numbers written alike round to the same 14 digits, so they differ by at most one unit of
    // the 14th digit: a relative difference of about 1e-13. Farther apart, their texts differ.
    // NaNs and infinities fail the test and are compared by their texts.
    const double scale = std::max(std::fabs(a), std::fabs(b));
    if (std::fabs(a - b) > 2e-13 * scale) return false;
    return sameCloseNumberText(a, b);
}
// A value's text form: texts as they are, numbers by numberText, true/false, null as "null";
// containers as compact JSON.
std::string textForm(const Json& v);

// The tree dump of a container, one engine-log line per line: through GAME_LOG and only while the
// debug flag is on (printTable), or through LOG always (Print_Table).
void printTable(const Json& root);
void Print_Table(const Json& root);
// "{key:value,...}" with nested containers written the same way; "nil" for null.
std::string TableToStr(const Json& t);
// "{key,...}"; "nil" for null.
std::string TableKeysToStr(const Json& t);

namespace math {
// minValue when v is below it, else maxValue when v is above that, else v.
double clamp(double v, double minValue, double maxValue);
}  // namespace math

// The maximal runs of characters of s that are not in the set p; never an empty piece.
std::vector<std::string> split(std::string_view s, std::string_view p);
// A search pattern whose unescaped letters match either case: a becomes [aA]; "%x" stays as it is.
std::string caseinsensitive(std::string_view pattern);

// An engine vector of one to four components.
using EngineVector = std::variant<engine::Vec1, engine::Vec2, engine::Vec3, engine::Vec4>;
// The numbers of a comma-separated text as a vector of that many components; nothing unless there
// are one to four pieces and each is a number.
std::optional<EngineVector> tovector(std::string_view str);

// Blocks the caller for about n seconds; returns at once for n <= 0.
void Sleep(double n);

}  // namespace zarvoroot
