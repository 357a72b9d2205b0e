/*
 * Reads typed values out of a JSON object by key. Each reader starts with present, which turns a
 * missing key and an explicit null into the same silent nothing. The kind is then tested before
 * converting, and a mismatch is logged through wrongKind and also gives nothing; optFlag alone
 * accepts every kind.
 */
#include "zarvoroot/Pralix/Script/Bean/LevelJson.h"

#include <cmath>
#include <limits>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::levelJson {

namespace {

const Json* present(const Json& j, std::string_view key) {
    const Json* v = json::find(j, key);
    return v && !v->is_null() ? v : nullptr;
}

void wrongKind(std::string_view key) {
    WARNING("json value of wrong kind for key: " + std::string(key));
}

void outOfRange(std::string_view key) {
    WARNING("json number out of range for key: " + std::string(key));
}

constexpr int64_t kMostInt = std::numeric_limits<int64_t>::max();
constexpr int64_t kLeastInt = std::numeric_limits<int64_t>::min();
// 2 to the 63rd, the first real above every whole number of 64 bits.
constexpr double kIntSpan = 9223372036854775808.0;

}  // namespace

std::optional<int64_t> optInt(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    // Tested before the signed case, so that a value above the signed maximum is clamped here
    // instead of wrapping to a negative number in a signed read.
    if (v->is_number_unsigned()) {
        const uint64_t u = v->get<uint64_t>();
        if (u <= static_cast<uint64_t>(kMostInt)) return static_cast<int64_t>(u);
        outOfRange(key);
        return kMostInt;
    }
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // Casting a double that does not fit is undefined, so the range is checked first. The
        // upper bound is strict because 2 to the 63rd itself does not fit, while its negative
        // does. 3.9 gives 3 and -3.9 gives -3.
        if (std::isfinite(d) && d < kIntSpan && d >= -kIntSpan) return static_cast<int64_t>(d);
        // Infinities and huge values such as 1e30 clamp to an end; NaN has no nearest end and
        // falls through to wrongKind.
        if (!std::isnan(d)) {
            outOfRange(key);
            return d > 0 ? kMostInt : kLeastInt;
        }
    }
    wrongKind(key);
    return std::nullopt;
}

// Whole numbers beyond 2 to the 53rd may lose their last digits as a double; use optInt where they
// must be exact.
std::optional<double> optNumber(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    wrongKind(key);
    return std::nullopt;
}

std::optional<double> optFlag(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    return v->is_number() ? v->get<double>() : 1.0;
}

std::optional<bool> optBool(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    wrongKind(key);
    return std::nullopt;
}

std::optional<std::string> optString(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    wrongKind(key);
    return std::nullopt;
}

std::optional<std::string> optIdText(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    if (v->is_string() || v->is_number()) return textForm(*v);
    wrongKind(key);
    return std::nullopt;
}

// An empty array still gives a non-null pointer. The result is the found node, not a copy, so j
// must outlive its use.
const Json* optArray(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return nullptr;
    if (v->is_array()) return v;
    wrongKind(key);
    return nullptr;
}

const Json* optObject(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return nullptr;
    if (v->is_object()) return v;
    wrongKind(key);
    return nullptr;
}

}  // namespace zarvoroot::levelJson
