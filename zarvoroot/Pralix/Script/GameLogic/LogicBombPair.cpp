/*
 * Turns a swap of two special candies into bomb records and spreads such records into blasts over
 * the board. addPairBeginBomb only picks the shape and the cell it sits on; the other methods read
 * the record's position, and for two wrapped candies also its data, to choose which rows and
 * columns to scan. The scans go through the shared board context, whose maxRow and maxCol limit
 * each range; cells count from 1.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombPair.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"

namespace zarvoroot {

namespace st = GameConstants::SpecCandyType;

namespace {
bool isStripe(int64_t subtype) {
    return subtype == st::HORIZONTAL_STRIPE || subtype == st::VERTICAL_STRIPE;
}
}  // namespace

void LogicBombPair::addPairBeginBomb(const BombListPtr& list, const BeanCandyInfoPtr& first,
                                     const BeanCandyInfoPtr& second) {
    if (!list || !first || !second) return;
    auto firstCell = makePos(first->row, first->column);
    auto secondCell = makePos(second->row, second->column);
    // The shape goes to the second cell and its data remembers the first, because
    // addPairPkgBombToList needs both cells to span its rectangle.
    if (first->subtype == st::PACKING && second->subtype == st::PACKING) {
        auto data = std::make_shared<BeanBombData>();
        data->pos = makePos(first->row, first->column);
        LogicBombList::addPkgFatBombShow(list, secondCell, data);
        LogicBombList::addNorBomb(list, firstCell);
    } else if (isStripe(first->subtype) && isStripe(second->subtype)) {
        LogicBombList::addVerHorBomb(list, secondCell);
        LogicBombList::addNorBomb(list, firstCell);
    } else if (first->subtype == st::PACKING && isStripe(second->subtype)) {
        // The wide cross sits on the wrapped candy's cell whichever side it came from: the first
        // cell here, the second in the next branch.
        LogicBombList::addVerHorFatBomb(list, firstCell);
        LogicBombList::addNorBomb(list, secondCell);
    } else if (isStripe(first->subtype) && second->subtype == st::PACKING) {
        LogicBombList::addVerHorFatBomb(list, secondCell);
        LogicBombList::addNorBomb(list, firstCell);
    }
}

void LogicBombPair::addPairStrBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const {
    if (!list || !bomb || !bomb->pos) return;
    board_.scanRow(list, bomb->pos->row, 1, board_.maxCol);
    board_.scanColumn(list, bomb->pos->column, 1, board_.maxRow);
}

void LogicBombPair::addPairPkgStrBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const {
    if (!list || !bomb || !bomb->pos) return;
    const int64_t r = bomb->pos->row;
    const int64_t c = bomb->pos->column;
    // For row 1 the lower bound of 0 is raised to 1, so the blast covers rows 1 and 2.
    auto from = [](int64_t v) { return std::max<int64_t>(LogicBombContext::offset(v, -1), 1); };
    for (int64_t row = from(r); row <= std::min(LogicBombContext::offset(r, 1), board_.maxRow); ++row)
        board_.scanRow(list, row, 1, board_.maxCol);
    for (int64_t column = from(c); column <= std::min(LogicBombContext::offset(c, 1), board_.maxCol);
         ++column)
        board_.scanColumn(list, column, 1, board_.maxRow);
}

void LogicBombPair::addPairPkgBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const {
    if (!list || !bomb || !bomb->pos) return;
    // Both explosions cover the same rectangle; a record with another time adds nothing.
    if (bomb->bombTime != 1 && bomb->bombTime != 2) return;
    // Without a partner cell there is no rectangle.
    if (!bomb->data || !bomb->data->pos) return;
    const BoardPos& a = *bomb->pos;
    const BoardPos& b = *bomb->data->pos;
    // A range from lo - 2 to hi + 2, clipped to 1..size.
    auto range = [](int64_t lo, int64_t hi, int64_t size) {
        return std::pair{std::max<int64_t>(LogicBombContext::offset(lo, -2), 1),
                         std::min(LogicBombContext::offset(hi, 2), size)};
    };
    // With cells 4x3 and 4x4 on a 9 by 9 board, the columns run from 1 to 6 and the rows from 2 to
    // 6, which makes 30 cells.
    if (a.row == b.row) {
        auto [fromColumn, toColumn] =
            range(std::min(a.column, b.column), std::max(a.column, b.column), board_.maxCol);
        auto [fromRow, toRow] = range(a.row, a.row, board_.maxRow);
        for (int64_t row = fromRow; row <= toRow; ++row) board_.scanRow(list, row, fromColumn, toColumn);
    } else {
        // Cells in different rows are taken to share a column, so only the record's own column
        // sets the width. Cells 1x5 and 2x5 give rows 1 to 4, as -1 is raised to 1, and columns 3
        // to 7.
        auto [fromRow, toRow] = range(std::min(a.row, b.row), std::max(a.row, b.row), board_.maxRow);
        auto [fromColumn, toColumn] = range(a.column, a.column, board_.maxCol);
        for (int64_t column = fromColumn; column <= toColumn; ++column)
            board_.scanColumn(list, column, fromRow, toRow);
    }
}

}  // namespace zarvoroot
