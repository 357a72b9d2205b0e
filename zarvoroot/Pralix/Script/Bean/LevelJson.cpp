#include "zarvoroot/Pralix/Script/Bean/LevelJson.h"

#include <cmath>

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

}  // namespace

std::optional<int64_t> optInt(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) return json::getInt(j, key, 0);
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) < 9.0e18) return static_cast<int64_t>(d);
    }
    wrongKind(key);
    return std::nullopt;
}

std::optional<double> optNumber(const Json& j, std::string_view key) {
    const Json* v = present(j, key);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    wrongKind(key);
    return std::nullopt;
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
