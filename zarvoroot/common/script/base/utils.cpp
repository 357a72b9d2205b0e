/*
 * Provides the shared helpers for logging, hashing, random draws, JSON containers and 2D geometry.
 * Debug text passes from the debug_log templates through formatChecked, which vets each conversion
 * before snprintf sees it, and on to GAME_LOG. Two random sources stand apart: getRandom is a pure
 * function whose caller carries the seed, while randomUniform and seedRandom share one generator
 * for the process. Container helpers treat a value that is neither object nor array as empty
 * instead of failing.
 */
#include "zarvoroot/common/script/base/utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <numbers>
#include <random>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

void GAME_LOG(std::string_view text) {
    // The system clock stands in while there is no world, so logging also works then.
    std::time_t t =
        engine::World::currentOrNull() ? engine::World::current().wallClockSeconds() : std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d  %H:%M:%S  ", &tm);
    LOG(std::string(stamp) + std::string(text));
}

namespace {

// A flag is its own alternative of the variant and not a number, so %d or %f with a bool is
// refused.
bool isInt(const FormatArg& a) {
    return std::holds_alternative<int64_t>(a);
}
bool isNumber(const FormatArg& a) {
    return isInt(a) || std::holds_alternative<double>(a);
}

std::string argText(const FormatArg& a) {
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
        // A format ending in a single % is refused.
        if (++i >= fmt.size()) return std::nullopt;
        if (fmt[i] == '%') {
            out += '%';
            continue;
        }
        // %[flags][width][.precision]conversion
        std::string spec = "%";
        // At most two digits are taken for width and for precision. In "%123d" the 3 is then read
        // as the conversion and refused, and so is a "*", which would make snprintf expect an
        // argument that is not passed.
        while (i < fmt.size() && std::string_view("-+ #0").find(fmt[i]) != std::string_view::npos)
            spec += fmt[i++];
        int digits = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && digits < 2) spec += fmt[i++], ++digits;
        if (i < fmt.size() && fmt[i] == '.') {
            spec += fmt[i++];
            digits = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && digits < 2) spec += fmt[i++], ++digits;
        }
        // Refuses a format cut off inside a conversion or one with more conversions than
        // arguments; surplus arguments are not looked at.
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
                // A real is accepted for a whole-number conversion only when nothing is lost: 3.0
                // prints as 3, while 3.5 refuses the whole format.
                int64_t v;
                if (isInt(a))
                    v = std::get<int64_t>(a);
                else if (auto* d = std::get_if<double>(&a);
                         d && static_cast<double>(static_cast<int64_t>(*d)) == *d)
                    v = static_cast<int64_t>(*d);
                else
                    return std::nullopt;
                // The length mark must match the long long passed below, so "%5d" becomes "%5lld";
                // %c takes an int and gets none.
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
                std::string s = argText(a);
                spec += 's';
                // A plain %s skips the buffer and may be of any length; one with flags, width or
                // precision goes through the 512 bytes.
                if (spec == "%s") {
                    out += s;
                    continue;
                }
                n = std::snprintf(buf, sizeof buf, spec.c_str(), s.c_str());
                break;
            }
            case 'q':
                out += '"' + argText(a) + '"';
                // The text goes out between double quotes; flags, width and precision read before
                // the q have no effect.
                continue;
            default:
                return std::nullopt;
        }
        if (n < 0) return std::nullopt;
        // snprintf returns the length it would have needed, so the count is capped: "%-5s" with
        // 600 characters returns 600, and 511 are appended.
        out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
    }
    return out;
}

bool debugLogOn() {
    return baseConstants().is_debug;
}

void debug_log_args(std::string_view fmt, const std::vector<FormatArg>& args) {
    if (!baseConstants().is_debug) return;
    if (auto text = formatChecked(fmt, args))
        GAME_LOG(*text);
    else
        std::puts("some error when print format string");
}

void debug_log_tag_args(std::string_view tag, std::string_view fmt, const std::vector<FormatArg>& args) {
    if (!baseConstants().is_debug) return;
    if (auto text = formatChecked(fmt, args))
        GAME_LOG("---[" + std::string(tag) + "]---" + *text);
    else
        std::puts("some error when print format string");
}

int64_t hash(std::string_view text) {
    int64_t h = 0;
    for (unsigned char b : text) {
        h = 31 * h + b;
        // Wrapping to 32 bits after every byte keeps the next 31 * h + b far inside 64 bits. "ab"
        // gives 97, then 31 * 97 + 98 = 3105.
        h = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(h)));
    }
    return h;
}

int64_t hash(double number) {
    return hash(numberText(number));
}

RandomDraw getRandom(int64_t min, int64_t max, int64_t seed) {
    constexpr int64_t kModulus = 1048576;
    int64_t s1 = 2045 * seed + 1;
    // The remainder by kModulus, which for seeds from 0 up lies in 0 to 1048575. Seed 1 gives
    // 2046, a fraction of about 0.00195, and for the range 1 to 100 the value 1.
    int64_t s2 = s1 - (s1 / kModulus) * kModulus;
    double f = static_cast<double>(s2) / static_cast<double>(kModulus);
    double v = static_cast<double>(min) + static_cast<double>(max - min) * f;
    // Rounding to nearest gives min and max half the share of the values between them: for 1 to 3,
    // the value 2 comes from half of all fractions. The caller must pass the returned seed into
    // the next draw to advance the sequence.
    return {static_cast<int64_t>(std::floor(v + 0.5)), s2};
}

namespace {
std::mt19937_64& generalRandom() {
    // Created and seeded from the system on first use; seedRandom restarts this same generator,
    // which makes later randomUniform draws repeatable.
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

bool isContainer(const Json& t) {
    return t.is_object() || t.is_array();
}
}  // namespace

double randomUniform() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generalRandom());
}
void seedRandom(uint64_t seed) {
    generalRandom().seed(seed);
}

int64_t getTableCount(const Json& t) {
    return isContainer(t) ? static_cast<int64_t>(t.size()) : 0;
}
int64_t TableSize(const Json& t) {
    return getTableCount(t);
}
bool tableEmpty(const Json& list) {
    return getTableCount(list) == 0;
}

const Json* getListFirstObj(const Json& list) {
    if (!isContainer(list) || list.empty()) return nullptr;
    // The pointer leads into the caller's tree and holds only while that tree lives unchanged.
    return &*list.begin();
}

std::optional<std::vector<std::string>> getCharList(const Json& value) {
    if (value.is_null()) return std::nullopt;
    std::vector<std::string> out;
    for (char c : textForm(value)) out.emplace_back(1, c);
    return out;
}

Json deepCopy(const Json& orig) {
    return orig;
}
Json lightCopy(const Json& orig) {
    return orig;
}

Json CreatEnumTable(const Json& list, int64_t index) {
    Json out = Json::object();
    if (!list.is_array()) return out;
    int64_t position = 0;
    for (const Json& element : list) {
        if (element.is_null()) break;
        // With index 10, ["a", "b"] gives a = 11 and b = 12. A repeated element keeps its last
        // number.
        out[textForm(element)] = index + ++position;
    }
    return out;
}

Json CreatCoefTable(const Json& list) {
    Json out = Json::array();
    if (!list.is_array()) return out;
    for (const Json& element : list) {
        if (element.is_null()) break;
        out.push_back(0);
    }
    return out;
}

engine::Vec3 vec3(double x, double y, double z) {
    double s = baseConstants().globalscale;
    return engine::Vec3(static_cast<float>(x * s), static_cast<float>(y * s), static_cast<float>(z * s));
}

double gScale(double num) {
    return num * baseConstants().globalscale;
}

engine::Vec3 calculateBezierPointForQuadratic(double t, const engine::Vec3& p0, const engine::Vec3& p1,
                                              const engine::Vec3& p2) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    double a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
    return engine::Vec3(static_cast<float>(a * p0.x + b * p1.x + c * p2.x),
                        static_cast<float>(a * p0.y + b * p1.y + c * p2.y), 0.0f);
}

int64_t getDis(const engine::Vec3& a, const engine::Vec3& b) {
    // Widened to double before subtracting, to keep precision. Offsets of 3 and 4 give 5; offsets
    // of 1 and 1 give 1.
    double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    return static_cast<int64_t>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

double getAngle(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b) {
    if (!a || !b) return 0;
    double dx = static_cast<double>(b->x) - a->x, dy = static_cast<double>(b->y) - a->y;
    double angle;
    // A vertical direction has no slope to divide, so it is chosen by the sign of dy.
    if (dx != 0)
        angle = std::atan(dy / dx);
    else if (dy > 0)
        angle = std::numbers::pi / 2;
    else if (dy < 0)
        angle = -std::numbers::pi / 2;
    else
        angle = std::numeric_limits<double>::quiet_NaN();
    // The arc tangent covers only the right half-plane. From (0, 0) to (-1, 1) it gives -pi/4, and
    // adding pi gives 3pi/4; results therefore run from -pi/2 up to 3pi/2, not from -pi to pi.
    if (b->x < a->x) angle += std::numbers::pi;
    return angle;
}

}  // namespace zarvoroot
