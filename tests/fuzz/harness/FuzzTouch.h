#pragma once
// Touch reports written as text for the touch fuzz target.
#include <string_view>

#include "platform/engine/World.h"

namespace zarvoro_fuzz {

// Points "TYPE X Y [ID]" separated by ';': TYPE modulo 3 (0 press, 1 move, 2 release), X and Y window
// pixels from the top-left of the fuzz window (held within 100000 of it), ID the point's id (0 when absent).
// A missing or broken number reads as 0; an empty piece gives no point.
engine::TouchInfo touchReport(std::string_view line);

}  // namespace zarvoro_fuzz
