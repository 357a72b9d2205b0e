#include "zarvoroot/common/script/utility.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {
void write(engine::LogLevel level, std::string_view text) {
    if (auto* w = engine::World::currentOrNull()) w->log().write(level, text);
}
}  // namespace

void LOG(std::string_view text) {
    write(engine::LogLevel::Info, text);
}
void WARNING(std::string_view text) {
    write(engine::LogLevel::Warning, text);
}
void ERROR(std::string_view text) {
    write(engine::LogLevel::Error, text);
}

std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

bool sameCloseNumberText(double a, double b) {
    return numberText(a) == numberText(b);
}

std::string textForm(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return v.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return v.get<std::string>();
        case Json::value_t::number_integer:
            return std::to_string(v.get<int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(v.get<uint64_t>());
        case Json::value_t::number_float:
            return numberText(v.get<double>());
        default:
            return json::dump(v);
    }
}

namespace {

bool isContainer(const Json& t) {
    return t.is_object() || t.is_array();
}

// Calls fn(keyText, value) for each entry; arrays count their keys from 1.
template <class Fn>
void forEachEntry(const Json& t, Fn&& fn) {
    if (t.is_object()) {
        for (auto it = t.begin(); it != t.end(); ++it) fn(it.key(), it.value());
    } else if (t.is_array()) {
        size_t position = 0;
        for (const Json& v : t) fn(std::to_string(++position), v);
    }
}

std::string dump(const Json& t, const std::string& indent) {
    std::string out;
    size_t remaining = t.size();
    forEachEntry(t, [&](const std::string& key, const Json& value) {
        bool last = --remaining == 0;
        std::string item = "+" + key;
        if (isContainer(value))
            item += dump(value, indent + (last ? " " : "|") + std::string(key.size(), ' '));
        else
            item += " [" + textForm(value) + "]";
        out += item;
        if (!last) out += "\n" + indent;
    });
    return out;
}

template <class Writer>
void writeLines(const Json& root, Writer&& writer) {
    std::string text = isContainer(root) ? dump(root, "") : textForm(root);
    if (text.empty() || text.back() != '\n') text += '\n';
    size_t start = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        writer(std::string_view(text).substr(start, nl - start));
        start = nl + 1;
    }
}

}  // namespace

void printTable(const Json& root) {
    if (!baseConstants().is_debug) return;
    writeLines(root, [](std::string_view line) { GAME_LOG(line); });
}

void Print_Table(const Json& root) {
    writeLines(root, [](std::string_view line) { LOG(line); });
}

std::string TableToStr(const Json& t) {
    if (t.is_null()) return "nil";
    if (!isContainer(t)) return textForm(t);
    std::string out = "{";
    forEachEntry(t, [&](const std::string& key, const Json& value) {
        out += key + ":" + (isContainer(value) ? TableToStr(value) : textForm(value)) + ",";
    });
    return out + "}";
}

std::string TableKeysToStr(const Json& t) {
    if (t.is_null()) return "nil";
    std::string out = "{";
    forEachEntry(t, [&](const std::string& key, const Json&) { out += key + ","; });
    return out + "}";
}

namespace math {
double clamp(double v, double minValue, double maxValue) {
    if (v < minValue) return minValue;
    if (v > maxValue) return maxValue;
    return v;
}
}  // namespace math

std::vector<std::string> split(std::string_view s, std::string_view p) {
    std::vector<std::string> pieces;
    size_t i = 0;
    while (i < s.size()) {
        size_t start = s.find_first_not_of(p, i);
        if (start == std::string_view::npos) break;
        size_t end = s.find_first_of(p, start);
        if (end == std::string_view::npos) end = s.size();
        pieces.emplace_back(s.substr(start, end - start));
        i = end;
    }
    return pieces;
}

std::string caseinsensitive(std::string_view pattern) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(pattern[i]);
        if (c == '%' && i + 1 < pattern.size()) {
            out += pattern.substr(i, 2);
            ++i;
        } else if (std::isalpha(c)) {
            out += '[';
            out += static_cast<char>(std::tolower(c));
            out += static_cast<char>(std::toupper(c));
            out += ']';
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

namespace {
// A decimal number with optional surrounding spaces; no words such as "inf" or "nan".
std::optional<float> parseNumber(const std::string& piece) {
    size_t first = piece.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    char c = piece[first];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.'))
        return std::nullopt;
    const char* begin = piece.c_str() + first;
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    for (const char* q = end; *q; ++q)
        if (!std::isspace(static_cast<unsigned char>(*q))) return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<float>(v);
}
}  // namespace

std::optional<EngineVector> tovector(std::string_view str) {
    std::vector<float> n;
    for (const std::string& piece : split(str, ",")) {
        auto v = parseNumber(piece);
        if (!v) return std::nullopt;
        n.push_back(*v);
    }
    switch (n.size()) {
        case 1:
            return EngineVector(engine::Vec1(n[0]));
        case 2:
            return EngineVector(engine::Vec2(n[0], n[1]));
        case 3:
            return EngineVector(engine::Vec3(n[0], n[1], n[2]));
        case 4:
            return EngineVector(engine::Vec4(n[0], n[1], n[2], n[3]));
        default:
            return std::nullopt;
    }
}

void Sleep(double n) {
    if (!(n > 0)) return;
    double ms = std::min(n * 1000.0, 9.0e15);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int64_t>(ms)));
}

}  // namespace zarvoroot
