/*
 * Keeps one record pointer per cell in index_. A call that replaces or removes a single cell's
 * pointer also reports it to cellChanged, which marks the row's map stale and drops the column's;
 * rowOf and getColList then rebuild from index_ on the next read. Changes inside a record (type,
 * bomb) need no such mark, because the maps hold the same shared records. Placing needs a cell
 * from 1 up to the sizes given to init, so init must come first, while scans up to kSide also
 * reach table cells outside the current board.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;

// Until this runs both sizes are 0 and onBoard refuses every cell; a count of 0 or less has the
// same effect.
void LogicCandy::init(int64_t rowCount, int64_t columnCount) {
    // No board is larger, as the board store cuts it too.
    maxRow_ = std::min(rowCount, kMaxBoardSide);
    maxCol_ = std::min(columnCount, kMaxBoardSide);
}

void LogicCandy::setCandyByType(int64_t type, int64_t subtype, int64_t row, int64_t column) {
    if (!onBoard(row, column)) return;
    if (auto candy = _getCandy(row, column)) {
        // The record is edited in place, so row and column maps already handed out show the new
        // type without a rebuild.
        candy->setType(type, subtype);
        return;
    }
    index_.set(row, column, std::make_shared<BeanCandyInfo>(type, subtype, row, column));
    cellChanged(row, column);
    placed_ = true;
}

// Stores the given record itself, so the caller's pointer then reaches into the store. Its own row
// and column are not adjusted here.
void LogicCandy::setCandy(int64_t row, int64_t column, BeanCandyInfoPtr candy) {
    if (!candy || !onBoard(row, column)) return;
    const BeanCandyInfo* current = storedCandy(row, column);
    // A bomb that the record brings along survives only when the replaced candy has none.
    if (current && current->bombInfo) candy->bombInfo = current->bombInfo;
    index_.set(row, column, std::move(candy));
    cellChanged(row, column);
    placed_ = true;
}

BeanCandyInfoPtr LogicCandy::getCandy(int64_t row, int64_t column) const {
    auto candy = _getCandy(row, column);
    if (!candy) return nullptr;
    auto copy = std::make_shared<BeanCandyInfo>(candy->type, candy->subtype, candy->row, candy->column);
    copy->bombInfo = candy->bombInfo;
    return copy;
}

BeanCandyInfoPtr LogicCandy::createCandyObj(int64_t type, int64_t subtype, int64_t row,
                                            int64_t column) const {
    if (!onBoard(row, column)) return nullptr;
    return std::make_shared<BeanCandyInfo>(type, subtype, row, column);
}

// Counts the whole table, including candies beyond maxRow_ or maxCol_ that stayed when the board
// was made smaller.
int64_t LogicCandy::getCount() const {
    int64_t count = 0;
    for (int64_t r = 0; r < Cells::kSide; ++r)
        for (int64_t c = 0; c < Cells::kSide; ++c)
            if (index_.at(r, c)) ++count;
    return count;
}

BeanGrid<BeanCandyInfo> LogicCandy::getList() const {
    BeanGrid<BeanCandyInfo> grid;
    // The row maps are copied but their records are shared; a row without candies gets no entry.
    for (int64_t r = 0; r < Cells::kSide; ++r)
        if (const CandySlice& slice = *rowOf(r); !slice.empty()) grid[r] = slice;
    return grid;
}

// The row must lie between 0 and kSide - 1, as it indexes rows_ unchecked.
const CandySlice* LogicCandy::rowOf(int64_t row) const {
    CandySlice& slice = rows_[static_cast<size_t>(row)];
    if (!rowStale_.test(static_cast<size_t>(row))) return &slice;
    // The map and the table's row are both in column order: walked side by side, a cell that keeps a
    // candy only takes the new record, so the usual changes (falls, swaps) allocate nothing.
    auto it = slice.begin();
    // Example: the map is {2:A, 4:B} and the table has A at 2, C at 3 and nothing at 4. Column 2
    // is kept, C is inserted before the entry of 4, then 4 is erased, leaving {2:A, 3:C}.
    for (int64_t c = 0; c < Cells::kSide; ++c) {
        const BeanCandyInfoPtr& candy = index_.at(row, c);
        const bool listed = it != slice.end() && it->first == c;
        if (candy && listed) {
            if (it->second != candy) it->second = candy;
            ++it;
        } else if (candy) {
            // The iterator stays on the entry after c, which is the next one to compare.
            slice.emplace_hint(it, c, candy);
        } else if (listed) {
            it = slice.erase(it);
        }
    }
    rowStale_.reset(static_cast<size_t>(row));
    return &slice;
}

const CandySlice* LogicCandy::getRowList(int64_t row) const {
    // clearCandy leaves placed_ set, so a store emptied cell by cell still answers with an empty
    // map rather than null.
    if (row < 1 || row > maxRow_ || !placed_) return nullptr;
    return rowOf(row);
}

CandySlicePtr LogicCandy::getColList(int64_t column) const {
    if (column < 1 || column > maxCol_ || !placed_) return nullptr;
    const bool kept = CellIndex<BeanCandyInfoPtr>::covers(0, column);
    if (kept && static_cast<size_t>(column) < columns_.size() && columns_[static_cast<size_t>(column)])
        return columns_[static_cast<size_t>(column)];
    auto slice = std::make_shared<CandySlice>();
    // Rows rise, so the end is the right hint for each insertion.
    for (int64_t r = 0; r < Cells::kSide; ++r)
        if (const BeanCandyInfoPtr& candy = index_.at(r, column)) slice->emplace_hint(slice->end(), r, candy);
    if (kept) {
        if (columns_.size() <= static_cast<size_t>(column)) columns_.resize(static_cast<size_t>(column) + 1);
        // The kept map is shared with the callers; cellChanged only drops this pointer and never
        // edits the map.
        columns_[static_cast<size_t>(column)] = slice;
    }
    return slice;
}

void LogicCandy::setCandyByJsonList(const std::vector<LevelCandy>& candies) {
    for (const LevelCandy& c : candies) {
        if (!c.row || !c.column || !c.type || !c.subtype) continue;
        // Off the board createCandyObj gives null, which setCandy ignores.
        setCandy(*c.row, *c.column, createCandyObj(*c.type, *c.subtype, *c.row, *c.column));
    }
}

void LogicCandy::clearCandyByJsonList(const std::vector<LevelCandy>& candies) {
    for (const LevelCandy& c : candies)
        if (c.row && c.column && c.type == gc::candytype::CANDY_TYPE_UNDEFINE &&
            c.subtype == gc::SpecCandyType::NORMAL)
            clearCandy(*c.row, *c.column);
}

bool LogicCandy::hasRowCandy(int64_t row) const {
    if (row < 0 || row >= Cells::kSide) return false;
    for (int64_t c = 0; c < Cells::kSide; ++c)
        if (index_.at(row, c)) return true;
    return false;
}

void LogicCandy::changeCandyPos(const BoardPosPtr& first, const BoardPosPtr& second) {
    if (!first || !second) return;
    // Both copies are taken before either cell is written, so the second write does not depend on
    // the first. If either cell is empty, nothing changes.
    auto a = getCandy(first->row, first->column);
    auto b = getCandy(second->row, second->column);
    if (!a || !b) return;
    // setCandy does not touch positions, so they are exchanged before storing.
    a->setPos(second->row, second->column);
    b->setPos(first->row, first->column);
    setCandy(first->row, first->column, b);
    setCandy(second->row, second->column, a);
}

// Relies on the order of the type constants: CANDY_TYPE_7 and all values above it count.
bool LogicCandy::hasCollectCandy() const {
    for (int64_t r = 0; r < Cells::kSide; ++r)
        for (int64_t c = 0; c < Cells::kSide; ++c)
            if (const BeanCandyInfo* candy = index_.at(r, c).get();
                candy && candy->type >= gc::candytype::CANDY_TYPE_7)
                return true;
    return false;
}

void LogicCandy::changeCandyType(int64_t row, int64_t column, int64_t type, int64_t subtype) {
    if (auto candy = _getCandy(row, column)) candy->setType(type, subtype);
}

void LogicCandy::clearCandy(int64_t row, int64_t column) {
    // Checks the table rather than the board, so a candy left outside a smaller board can still be
    // removed.
    if (!Cells::covers(row, column) || !index_.at(row, column)) return;
    index_.set(row, column, nullptr);
    cellChanged(row, column);
}

void LogicCandy::moveCandy(int64_t row, int64_t column, int64_t toRow, int64_t toColumn) {
    BeanCandyInfoPtr candy = _getCandy(row, column);
    // Clearing comes before storing so that a move onto the same cell puts the candy back instead
    // of losing it.
    clearCandy(row, column);
    setCandy(toRow, toColumn, std::move(candy));
}

void LogicCandy::clearAll() {
    index_.clear();
    for (CandySlice& slice : rows_) slice.clear();
    // Empty maps match the empty table, so no row needs a rebuild.
    rowStale_.reset();
    columns_.clear();
    placed_ = false;
}

void LogicCandy::addBomb(const BombListPtr& list) {
    if (!list) return;
    for (const auto& [key, bomb] : *list) {
        if (!bomb || !bomb->pos) continue;
        // The cell comes from the bomb's own position, not from the list key; an empty cell drops
        // the entry.
        if (auto candy = _getCandy(bomb->pos->row, bomb->pos->column)) candy->bombInfo = bomb;
    }
}

BombListPtr LogicCandy::getBombList() const {
    BombListPtr list;
    for (int64_t row = 1; row <= maxRow_; ++row)
        for (int64_t column = 1; column <= maxCol_; ++column) {
            const BeanCandyInfo* candy = index_.at(row, column).get();
            if (!candy || !candy->bombInfo) continue;
            if (!list) list = std::make_shared<BombList>();
            (*list)[cellKey(row, column)] = candy->bombInfo;
        }
    return list;
}

void LogicCandy::clearBomb() {
    for (int64_t row = 0; row < Cells::kSide; ++row)
        for (int64_t column = 0; column < Cells::kSide; ++column) {
            BeanCandyInfo* candy = index_.at(row, column).get();
            // Bombs with another end type stay pending.
            if (!candy || !candy->bombInfo || candy->bombInfo->bombEndType != gc::BombEndType::CLEAR)
                continue;
            candy->bombInfo = nullptr;
            debug_log("clearBomb row = %d; column = %d", row, column);
        }
}

}  // namespace zarvoroot
