/*
 * Moves a candy together with its pending bomb and shifts a linked partner record by the same
 * distance. Positions are edited in place, so every holder of them sees the move.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"

namespace zarvoroot {

namespace {
// Whole-number arithmetic that wraps instead of overflowing; exact for board-sized values.
int64_t wrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t wrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
}  // namespace

void BeanCandyInfo::setPos(int64_t newRow, int64_t newColumn) {
    row = newRow;
    column = newColumn;
    if (!bombInfo || !bombInfo->pos) return;
    BoardPos& bombPos = *bombInfo->pos;
    // Measured from the bomb's old cell, before it is overwritten: a bomb going from (2,3) to
    // (5,3) takes a partner at (2,4) to (5,4).
    int64_t dRow = wrapSub(newRow, bombPos.row);
    int64_t dColumn = wrapSub(newColumn, bombPos.column);
    bombPos.row = newRow;
    bombPos.column = newColumn;
    if (bombInfo->dataIsBombRecord()) {
        BoardPos& partner = *bombInfo->data->bomb->pos;
        partner.row = wrapAdd(partner.row, dRow);
        partner.column = wrapAdd(partner.column, dColumn);
    }
}

}  // namespace zarvoroot
