/*
 * Clips a stretch of a row or column to the board and joins the bombs found there into the
 * caller's list.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombContext.h"

#include <algorithm>
#include <limits>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"

namespace zarvoroot {

namespace {
void scan(const BombListPtr& list, const CandySlice* slice, int64_t from, int64_t to, int64_t size,
          std::optional<int64_t> colour) {
    from = std::max<int64_t>(from, 1);
    to = std::min(to, size);
    // A stretch wholly off the board, or a board of size zero, leaves from above to and adds
    // nothing.
    if (!list || from > to) return;
    // The length passed is the distance from first to last cell, one less than their number: cells
    // 1 to 9 give 8.
    LogicBombList::joinBombList(list, LogicBombList::checkListBomb(slice, from, to - from, false, colour));
}
}  // namespace

int64_t LogicBombContext::offset(int64_t v, int64_t d) {
    int64_t out;
    if (!__builtin_add_overflow(v, d, &out)) return out;
    // Only a positive d can overflow upwards, so its sign picks the end: the largest value plus 1
    // stays the largest value.
    return d > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void LogicBombContext::scanRow(const BombListPtr& list, int64_t row, int64_t from, int64_t to,
                               std::optional<int64_t> colour) const {
    if (row < 1 || row > maxRow) return;
    scan(list, candy.getRowList(row), from, to, maxCol, colour);
}

void LogicBombContext::scanColumn(const BombListPtr& list, int64_t column, int64_t from, int64_t to) const {
    if (column < 1 || column > maxCol) return;
    scan(list, candy.getColList(column).get(), from, to, maxRow, std::nullopt);
}

}  // namespace zarvoroot
