/*
 * Cuts fuzz input into lines, sorts each line into an event kind and reads numbers off the front
 * of a text. The returned views point into the caller's buffer, which must outlive them. The take
 * functions move the caller's view on only when they succeed, so fields can be read by a chain of
 * calls.
 */
#include "tests/fuzz/harness/FuzzScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zarvoro_fuzz {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int64_t clampedCount(std::string_view digits) {
    // Decided by length, so that no long number can overflow the parse; leading zeros count too,
    // and "0000005" gives 300.
    if (digits.size() > 6) return kMaxFramesPerLine;
    int64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return std::min(n, kMaxFramesPerLine);
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view data) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string_view::npos) end = data.size();
        lines.push_back(data.substr(start, end - start));
        // "a\n\nb" gives "a", "" and "b", while "a\n" gives only "a".
        start = end + 1;
    }
    return lines;
}

FuzzLine classify(std::string_view line) {
    if (line.empty()) return {FuzzLine::Kind::Input, line, 0};
    std::string_view rest = line.substr(1);
    switch (line.front()) {
        case '+':
            // A lone "+" or "+5x" falls through to the end and is passed on as input with its
            // mark.
            if (allDigits(rest)) return {FuzzLine::Kind::Frames, {}, clampedCount(rest)};
            break;
        case '*':
            if (allDigits(rest)) return {FuzzLine::Kind::Seconds, {}, clampedCount(rest)};
            break;
        case '@':
            return {FuzzLine::Kind::OnData, rest, 0};
        default:
            break;
    }
    return {FuzzLine::Kind::Input, line, 0};
}

std::string_view skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

std::optional<int64_t> takeInt(std::string_view& text) {
    std::string_view s = skipBlanks(text);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc()) return std::nullopt;
    text = s.substr(static_cast<size_t>(end - s.data()));
    return value;
}

std::optional<double> takeNumber(std::string_view& text) {
    std::string_view s = skipBlanks(text);
    double value = 0;
    // The fixed format takes no exponent: "1e5" reads as 1 and leaves "e5".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    text = s.substr(static_cast<size_t>(end - s.data()));
    return value;
}

}  // namespace zarvoro_fuzz
