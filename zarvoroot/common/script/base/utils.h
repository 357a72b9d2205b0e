#pragma once
// The game's logging and debug output, the string hash and the seeded random step.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zarvoroot {

// The local date and time, then the text, to the engine log; always written.
void GAME_LOG(std::string_view text);

// One argument of a debug format: a whole number, a real, a text or a flag.
using FormatArg = std::variant<int64_t, double, std::string, bool>;

template <class T>
FormatArg toFormatArg(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return FormatArg(v);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return FormatArg(static_cast<int64_t>(v));
    else if constexpr (std::is_floating_point_v<T>) return FormatArg(static_cast<double>(v));
    else return FormatArg(std::string(v));
}

// Formats by the C library's printf rules, checking each conversion against its argument;
// nothing when the format does not fit the arguments.
std::optional<std::string> formatChecked(std::string_view fmt, const std::vector<FormatArg>& args);

void debug_log_args(std::string_view fmt, const std::vector<FormatArg>& args);
void debug_log_tag_args(std::string_view tag, std::string_view fmt, const std::vector<FormatArg>& args);

// Debug output through GAME_LOG, only while the debug flag is on. The text is a format: a text that
// does not fit its arguments writes "some error when print format string" to standard output.
template <class... A>
void debug_log(std::string_view fmt, const A&... args) {
    debug_log_args(fmt, {toFormatArg(args)...});
}
template <class... A>
void debug_log_tag(std::string_view tag, std::string_view fmt, const A&... args) {
    debug_log_tag_args(tag, fmt, {toFormatArg(args)...});
}

// The multiply-by-31 hash of the text's UTF-8 bytes, in the signed 32-bit range.
int64_t hash(std::string_view text);

// One step of the linear congruential generator: the value drawn in [min, max] and the next seed.
struct RandomDraw {
    int64_t value;
    int64_t seed;
};
RandomDraw getRandom(int64_t min, int64_t max, int64_t seed);

}  // namespace zarvoroot
