#pragma once
// The key of a board cell in the maps of cells and bomb lists: the row, the letter "x" and the
// column, as in "3x5".
#include <cstdint>
#include <optional>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

std::string cellKey(int64_t row, int64_t column);
// Nothing for a missing position.
std::optional<std::string> cellKey(const BoardPosPtr& pos);

}  // namespace zarvoroot
