#pragma once
// The line language of the game fuzz targets: one event per line. Lines that start with one of the
// harness's marks drive the engine and the host; every other line is the target's own input.
//   +N     step N frames of 1/60 s
//   *N     step N frames of one second each: the one-second timer ticks once per frame
//   @TEXT  the host's OnData(TEXT)
// A mark followed by anything but digits is the target's input. JSON texts never start with a mark.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zarvoro_fuzz {

struct FuzzLine {
    enum class Kind { Input, Frames, Seconds, OnData };
    Kind kind = Kind::Input;
    std::string_view text;  // Input and OnData: the text after the mark, if any
    int64_t count = 0;      // Frames and Seconds: how many, clamped to kMaxFramesPerLine
};

inline constexpr int64_t kMaxFramesPerLine = 300;

// The pieces between '\n' characters; a last empty piece is dropped.
std::vector<std::string_view> splitLines(std::string_view data);
FuzzLine classify(std::string_view line);

// The whole number at the front of `text` after blanks; `text` then holds what follows it.
// Nothing, with `text` untouched, when no number is there or it does not fit.
std::optional<int64_t> takeInt(std::string_view& text);
// The same for a decimal number (no "inf" or "nan").
std::optional<double> takeNumber(std::string_view& text);
// `text` without its leading blanks.
std::string_view skipBlanks(std::string_view text);

}  // namespace zarvoro_fuzz
