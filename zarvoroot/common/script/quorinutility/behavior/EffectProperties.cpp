/*
 * Turns the loosely typed JSON properties of effect nodes into flags, vectors, numbers and stages.
 * An absent property gives the default quietly, and apart from flags, a value of the wrong kind is
 * logged before the default is used, so a bad property does not stop a node from being made.
 */
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

#include <charconv>
#include <cmath>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::behavior {

// A JSON boolean true counts as off, as does the text "True"; nothing is logged for either.
bool flagProperty(const Json& properties, std::string_view key) {
    const Json* v = json::find(properties, key);
    return v && v->is_string() && v->get<std::string>() == "true";
}

engine::Vec3 vectorProperty(const Json& properties, std::string_view key, const engine::Vec3& fallback) {
    const Json* v = json::find(properties, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_string()) {
        if (auto vec = tovector(v->get<std::string>())) {
            // tovector can also yield other kinds of value, so a text that parses but does not
            // hold three numbers falls through to the error.
            if (const auto* three = std::get_if<engine::Vec3>(&*vec)) {
                if (std::isfinite(three->x) && std::isfinite(three->y) && std::isfinite(three->z))
                    return *three;
            }
        }
    }
    ERROR("property " + std::string(key) + " is not three numbers: " + textForm(*v));
    return fallback;
}

std::optional<double> numericProperty(const Json& properties, std::string_view key) {
    const Json* v = json::find(properties, key);
    if (!v || v->is_null()) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        double d = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        // The whole text has to be the number: "1.5" gives 1.5, but "1.5x" and " 1.5" are refused,
        // and "inf" parses yet fails the finite check.
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(d)) return d;
    }
    WARNING("json value of wrong kind for key: " + std::string(key));
    return std::nullopt;
}

// Unlike numericProperty, the text "2" stays a text here and does not become the number 2.
host::EffectStage stageProperty(const Json& properties, std::string_view key) {
    const Json* v = json::find(properties, key);
    if (!v || v->is_null()) return {};
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return v->get<std::string>();
    WARNING("json value of wrong kind for key: " + std::string(key));
    return {};
}

}  // namespace zarvoroot::behavior
