/*
 * Checks presence and kind before taking a JSON value, so a result of at can be passed straight
 * in, null included. The numeric readers go through number. real narrows its result to float, and
 * numbers and vec3 build on real.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/descriptionjson.h"

#include <cfloat>
#include <cmath>

namespace zarvoroot::descriptionjson {

const Json* at(const Json& j, const char* key) {
    return json::find(j, key);
}

const Json* at(const Json* j, std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        if (!j) return nullptr;
        j = json::find(*j, k);
    }
    return j;
}

std::optional<double> number(const Json* j) {
    if (!j || !j->is_number()) return std::nullopt;
    return j->get<double>();
}

float toFloat(double d) {
    // Converting a double outside float's range is undefined, so it is clamped first: 1e300
    // becomes FLT_MAX.
    return static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, d)));
}

std::optional<float> real(const Json* j) {
    auto d = number(j);
    return d ? std::optional<float>(toFloat(*d)) : std::nullopt;
}

std::optional<int> whole(const Json* j) {
    auto d = number(j);
    // Written as a negated range so that a NaN is refused too; 2147483647.9 passes and is cut to
    // 2147483647, 2147483648 gives nothing.
    if (!d || !(*d > -2147483648.0 && *d < 2147483648.0)) return std::nullopt;
    return static_cast<int>(*d);
}

bool flag(const Json* j) {
    return j && j->is_boolean() && j->get<bool>();
}

std::optional<std::string> text(const Json* j) {
    if (!j || !j->is_string()) return std::nullopt;
    return j->get<std::string>();
}

std::optional<engine::Vec4> numbers(const Json* j, int n) {
    if (!j || !j->is_array() || n < 1 || n > 4 || static_cast<int>(j->size()) < n) return std::nullopt;
    engine::Vec4 v(0.0f);
    for (int i = 0; i < n; ++i) {
        auto x = real(&(*j)[i]);
        if (!x) return std::nullopt;
        v[i] = *x;
    }
    return v;
}

std::optional<engine::Vec3> vec3(const Json* j) {
    auto v = numbers(j, 3);
    return v ? std::optional<engine::Vec3>(engine::Vec3(*v)) : std::nullopt;
}

const Json& listOrEmpty(const Json* j) {
    // Static because a reference is returned; a real list is returned in place and lives only as
    // long as the caller's document.
    static const Json empty = Json::array();
    return j && j->is_array() ? *j : empty;
}

}  // namespace zarvoroot::descriptionjson
