/*
 * Writes both numbers in decimal with the separator between them, so two different cells never
 * share a key.
 */
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

namespace zarvoroot {

std::string cellKey(int64_t row, int64_t column) {
    return std::to_string(row) + "x" + std::to_string(column);
}

std::optional<std::string> cellKey(const BoardPosPtr& pos) {
    if (!pos) return std::nullopt;
    return cellKey(pos->row, pos->column);
}

}  // namespace zarvoroot
