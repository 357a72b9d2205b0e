#pragma once
// Name patterns of numbered image files, with one frame-number field "%Nd" or "%0Nd". Patterns come
// from callers and are never used as format texts: the field is read by hand and any other "%" refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvoroot::framepattern {

struct FramePattern {
    std::string prefix, suffix;
    int width = 1;
    bool zeroFilled = false;
};

// The pattern's field; nothing, with an ERROR line naming the pattern, without exactly one field.
std::optional<FramePattern> parse(std::string_view pattern);
// The file name of frame n: the number written in the field's width, zero-filled or padded with blanks.
std::string name(const FramePattern& p, int64_t n);
// The same with the number zero-filled to `digits` places.
std::string zeroFilled(const FramePattern& p, int64_t n, int digits);
// The prefix, `digits` "?" and the suffix.
std::string wildcard(const FramePattern& p, int digits);

}  // namespace zarvoroot::framepattern
