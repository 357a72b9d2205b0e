/*
 * Splits a pattern at its single number field into prefix, width and suffix; the other functions
 * then rebuild names from these parts without reading the pattern again.
 */
#include "zarvoroot/common/script/quorinutility/framepattern.h"

#include <cstdlib>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::framepattern {

namespace {
constexpr int kMaxWidth = 20;

std::string padded(int64_t n, int width, char fill) {
    // Adding 1 before negating keeps the lowest int64_t from overflowing; the unsigned 1 then
    // restores the true magnitude.
    std::string digits = std::to_string(n < 0 ? -(n + 1) + 1ull : static_cast<unsigned long long>(n));
    const std::string sign = n < 0 ? "-" : "";
    // The sign counts towards the width: -5 in width 4 gives "-005" with zeros and "  -5" with
    // blanks. A number too long for the width is written whole.
    const int room = width - static_cast<int>(sign.size() + digits.size());
    if (room <= 0) return sign + digits;
    return fill == '0' ? sign + std::string(room, '0') + digits : std::string(room, ' ') + sign + digits;
}
}  // namespace

std::optional<FramePattern> parse(std::string_view pattern) {
    const size_t at = pattern.find('%');
    auto refuse = [&] {
        ERROR("name pattern without one frame-number field: " + std::string(pattern));
        return std::nullopt;
    };
    if (at == std::string_view::npos) return refuse();
    size_t i = at + 1;
    FramePattern p;
    if (i < pattern.size() && pattern[i] == '0') {
        p.zeroFilled = true;
        ++i;
    }
    const size_t digits = i;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') ++i;
    // At most two digits may follow the optional zero, which also keeps the conversion below
    // small. "%0d" is refused because it has a fill but no width.
    if (i - digits > 2 || i >= pattern.size() || pattern[i] != 'd' || (i == digits && p.zeroFilled))
        return refuse();
    // A plain "%d" gets width 1, so its numbers are never padded.
    p.width = i == digits ? 1 : std::atoi(std::string(pattern.substr(digits, i - digits)).c_str());
    if (p.width < 1 || p.width > kMaxWidth) return refuse();
    p.prefix = std::string(pattern.substr(0, at));
    p.suffix = std::string(pattern.substr(i + 1));
    if (p.suffix.find('%') != std::string::npos) return refuse();
    return p;
}

std::string name(const FramePattern& p, int64_t n) {
    return p.prefix + padded(n, p.width, p.zeroFilled ? '0' : ' ') + p.suffix;
}

std::string zeroFilled(const FramePattern& p, int64_t n, int digits) {
    return p.prefix + padded(n, digits, '0') + p.suffix;
}

std::string wildcard(const FramePattern& p, int digits) {
    return p.prefix + std::string(digits, '?') + p.suffix;
}

}  // namespace zarvoroot::framepattern
