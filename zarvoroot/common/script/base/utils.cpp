#include "zarvoroot/common/script/base/utils.h"

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

void GAME_LOG(std::string_view text) {
    std::time_t t = engine::World::currentOrNull() ? engine::World::current().wallClockSeconds() : std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d  %H:%M:%S  ", &tm);
    LOG(std::string(stamp) + std::string(text));
}

namespace {

bool isInt(const FormatArg& a) { return std::holds_alternative<int64_t>(a); }
bool isNumber(const FormatArg& a) { return isInt(a) || std::holds_alternative<double>(a); }

std::string textForm(const FormatArg& a) {
    if (auto* i = std::get_if<int64_t>(&a)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&a)) return numberText(*d);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    return std::get<std::string>(a);
}

}  // namespace

std::optional<std::string> formatChecked(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= fmt.size()) return std::nullopt;
        if (fmt[i] == '%') {
            out += '%';
            continue;
        }
        // %[flags][width][.precision]conversion
        std::string spec = "%";
        while (i < fmt.size() && std::string_view("-+ #0").find(fmt[i]) != std::string_view::npos) spec += fmt[i++];
        int digits = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && digits < 2) spec += fmt[i++], ++digits;
        if (i < fmt.size() && fmt[i] == '.') {
            spec += fmt[i++];
            digits = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && digits < 2) spec += fmt[i++], ++digits;
        }
        if (i >= fmt.size() || next >= args.size()) return std::nullopt;
        char conv = fmt[i];
        const FormatArg& a = args[next++];
        char buf[512];
        int n = -1;
        switch (conv) {
            case 'd':
            case 'i':
            case 'x':
            case 'X':
            case 'o':
            case 'c': {
                int64_t v;
                if (isInt(a)) v = std::get<int64_t>(a);
                else if (auto* d = std::get_if<double>(&a); d && static_cast<double>(static_cast<int64_t>(*d)) == *d)
                    v = static_cast<int64_t>(*d);
                else return std::nullopt;
                spec += (conv == 'c') ? "c" : std::string("ll") + conv;
                n = conv == 'c' ? std::snprintf(buf, sizeof buf, spec.c_str(), static_cast<int>(v))
                                : std::snprintf(buf, sizeof buf, spec.c_str(), static_cast<long long>(v));
                break;
            }
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A': {
                if (!isNumber(a)) return std::nullopt;
                double v = isInt(a) ? static_cast<double>(std::get<int64_t>(a)) : std::get<double>(a);
                spec += conv;
                n = std::snprintf(buf, sizeof buf, spec.c_str(), v);
                break;
            }
            case 's': {
                std::string s = textForm(a);
                spec += 's';
                if (spec == "%s") {
                    out += s;
                    continue;
                }
                n = std::snprintf(buf, sizeof buf, spec.c_str(), s.c_str());
                break;
            }
            case 'q': out += '"' + textForm(a) + '"'; continue;
            default: return std::nullopt;
        }
        if (n < 0) return std::nullopt;
        out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
    }
    return out;
}

void debug_log_args(std::string_view fmt, const std::vector<FormatArg>& args) {
    if (!baseConstants().is_debug) return;
    if (auto text = formatChecked(fmt, args)) GAME_LOG(*text);
    else std::puts("some error when print format string");
}

void debug_log_tag_args(std::string_view tag, std::string_view fmt, const std::vector<FormatArg>& args) {
    if (!baseConstants().is_debug) return;
    if (auto text = formatChecked(fmt, args)) GAME_LOG("---[" + std::string(tag) + "]---" + *text);
    else std::puts("some error when print format string");
}

int64_t hash(std::string_view text) {
    int64_t h = 0;
    for (unsigned char b : text) {
        h = 31 * h + b;
        h = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(h)));
    }
    return h;
}

RandomDraw getRandom(int64_t min, int64_t max, int64_t seed) {
    constexpr int64_t kModulus = 1048576;
    int64_t s1 = 2045 * seed + 1;
    int64_t s2 = s1 - (s1 / kModulus) * kModulus;
    double f = static_cast<double>(s2) / static_cast<double>(kModulus);
    double v = static_cast<double>(min) + static_cast<double>(max - min) * f;
    return {static_cast<int64_t>(std::floor(v + 0.5)), s2};
}

}  // namespace zarvoroot
