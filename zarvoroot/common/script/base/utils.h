#pragma once
// The game's logging and debug output, the string hash, the random steps, container copies and
// counts, and the screen-scale and geometry helpers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

// The local date and time, then the text, to the engine log; always written.
void GAME_LOG(std::string_view text);

// One argument of a debug format: a whole number, a real, a text or a flag.
using FormatArg = std::variant<int64_t, double, std::string, bool>;

template <class T>
FormatArg toFormatArg(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return FormatArg(v);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return FormatArg(static_cast<int64_t>(v));
    else if constexpr (std::is_floating_point_v<T>)
        return FormatArg(static_cast<double>(v));
    else
        return FormatArg(std::string(v));
}

// Formats by the C library's printf rules, checking each conversion against its argument;
// nothing when the format does not fit the arguments.
std::optional<std::string> formatChecked(std::string_view fmt, const std::vector<FormatArg>& args);

// Whether the debug flag is on, so that debug output is formatted at all.
bool debugLogOn();
void debug_log_args(std::string_view fmt, const std::vector<FormatArg>& args);
void debug_log_tag_args(std::string_view tag, std::string_view fmt, const std::vector<FormatArg>& args);

// Debug output through GAME_LOG, only while the debug flag is on. The text is a format: a text that
// does not fit its arguments writes "some error when print format string" to standard output.
template <class... A>
void debug_log(std::string_view fmt, const A&... args) {
    if (debugLogOn()) debug_log_args(fmt, {toFormatArg(args)...});
}
template <class... A>
void debug_log_tag(std::string_view tag, std::string_view fmt, const A&... args) {
    if (debugLogOn()) debug_log_tag_args(tag, fmt, {toFormatArg(args)...});
}

// The multiply-by-31 hash of the text's UTF-8 bytes, in the signed 32-bit range.
int64_t hash(std::string_view text);
// The same over a number's text form (12 hashes as "12").
int64_t hash(double number);

// One step of the linear congruential generator: the value drawn in [min, max] and the next seed.
struct RandomDraw {
    int64_t value;
    int64_t seed;
};
RandomDraw getRandom(int64_t min, int64_t max, int64_t seed);

// The process's general random generator, for choices that shape nothing shared: a real in [0, 1).
double randomUniform();
void seedRandom(uint64_t seed);

// Containers are JSON objects and arrays (arrays count their keys from 1); any other value,
// null included, counts as an absent container.

// 0 for an absent container, else the number of entries.
int64_t getTableCount(const Json& t);
int64_t TableSize(const Json& t);
// True for an absent container or one without entries.
bool tableEmpty(const Json& list);
// The value of the first entry in iteration order; nullptr for an absent or empty container.
const Json* getListFirstObj(const Json& list);
// The value's text form as one-byte texts, in order (120 gives "1", "2", "0"); nothing for null.
std::optional<std::vector<std::string>> getCharList(const Json& value);
// Copies of a tree. JSON values own their children, so both copies are whole and independent.
Json deepCopy(const Json& orig);
Json lightCopy(const Json& orig);
// A map from each element's text to `index` + its position from 1; the list is read up to its first null.
Json CreatEnumTable(const Json& list, int64_t index = 0);
// As many zeros as the list has elements up to its first null.
Json CreatCoefTable(const Json& list);

// Design pixels to screen pixels: each coordinate, z included, times the global scale.
engine::Vec3 vec3(double x, double y, double z);
double gScale(double num);
// (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2 on x and y; z is 0.
engine::Vec3 calculateBezierPointForQuadratic(double t, const engine::Vec3& p0, const engine::Vec3& p1,
                                              const engine::Vec3& p2);
// The distance of two points in x and y, floored.
int64_t getDis(const engine::Vec3& a, const engine::Vec3& b);
// The direction from a to b in radians (arc tangent of the slope, plus pi when b lies left of a);
// 0 when either point is absent; not a number for coinciding points.
double getAngle(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b);

}  // namespace zarvoroot
