#pragma once
// Engine-log helpers used everywhere: the text form of a value at the info, warning and error level.
#include <string>
#include <string_view>

namespace zarvoroot {

void LOG(std::string_view text);
void WARNING(std::string_view text);
void ERROR(std::string_view text);

// A number's text form: at most 14 significant digits, no trailing zeros, whole numbers without a point.
std::string numberText(double v);

}  // namespace zarvoroot
