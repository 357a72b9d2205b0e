#include "zarvoroot/common/script/Json.h"

#include <algorithm>
#include <cmath>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::json {

bool nestsDeeperThan(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::optional<Json> parse(std::string_view text, std::string_view what) {
    if (nestsDeeperThan(text, maxDepth)) {
        ERROR("json decode failed: " + std::string(what) + " nests deeper than " + std::to_string(maxDepth));
        return std::nullopt;
    }
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        ERROR("json decode failed: " + std::string(what));
        return std::nullopt;
    }
    return j;
}

namespace {
// Reals with whole values are written as integers, so that 60.0 is written as 60.
bool isWholeReal(const Json& j) {
    if (!j.is_number_float()) return false;
    double d = j.get<double>();
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}

bool holdsWholeReal(const Json& j) {
    if (j.is_structured())
        return std::any_of(j.begin(), j.end(), [](const Json& v) { return holdsWholeReal(v); });
    return isWholeReal(j);
}

void normalise(Json& j) {
    if (j.is_structured()) {
        for (auto& v : j) normalise(v);
    } else if (isWholeReal(j)) {
        j = static_cast<int64_t>(j.get<double>());
    }
}
}  // namespace

std::string dump(const Json& j) {
    constexpr auto kReplace = Json::error_handler_t::replace;
    if (!holdsWholeReal(j)) return j.dump(-1, ' ', false, kReplace);
    Json copy = j;
    normalise(copy);
    return copy.dump(-1, ' ', false, kReplace);
}

const Json* find(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

namespace {
void wrongKind(std::string_view key) {
    WARNING("json value of wrong kind for key: " + std::string(key));
}
}  // namespace

int64_t getInt(const Json& j, std::string_view key, int64_t fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) < 9.0e18) return static_cast<int64_t>(d);
    }
    wrongKind(key);
    return fallback;
}

double getNumber(const Json& j, std::string_view key, double fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_number()) return v->get<double>();
    wrongKind(key);
    return fallback;
}

bool getBool(const Json& j, std::string_view key, bool fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    wrongKind(key);
    return fallback;
}

std::string getString(const Json& j, std::string_view key, const std::string& fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_string()) return v->get<std::string>();
    wrongKind(key);
    return fallback;
}

}  // namespace zarvoroot::json
