/*
 * Keeps the obstacle records of the cells in two structures: barrList_ owns them by row and
 * column, and index_ holds raw pointers for quick lookup. Every change to a cell's record has to
 * reach both, or lookups through stored() would disagree with the grid. Cells whose ice is due
 * back are tracked apart in iceReturning_, which isAreaFree reads together with the records.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"

#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;

void LogicBarr::init(int64_t rowCount, int64_t columnCount) {
    clearAll();
    maxRow_ = rowCount;
    maxCol_ = columnCount;
}

void LogicBarr::clearAll() {
    barrList_.clear();
    index_.clear();
    iceReturning_.clear();
}

void LogicBarr::clear(int64_t row, int64_t column) {
    auto r = barrList_.find(row);
    if (r == barrList_.end()) return;
    r->second.erase(column);
    // Dropping a row with its last cell keeps empty rows from piling up in the grid.
    if (r->second.empty()) barrList_.erase(r);
    // The index does not own the record, so its pointer must go too, or it could outlive the
    // record.
    index_.set(row, column, nullptr);
}

void LogicBarr::setBarrByJsonList(const std::vector<LevelCell>& cells) {
    for (const LevelCell& cell : cells)
        if (cell.row && cell.column && cell.type) addBarrier(*cell.row, *cell.column, *cell.type);
}

void LogicBarr::addBarrier(int64_t row, int64_t column, int64_t type) {
    // Indexing creates an empty slot for a new cell, so a null here means the first layer. Two
    // calls for cell (3, 4) give one record with two layers.
    auto& record = barrList_[row][column];
    if (!record) {
        record = std::make_shared<BeanGridBarrierInfo>(row, column);
        index_.set(row, column, record.get());
    }
    record->addBarrier(type);
}

BeanGrid<BeanGridBarrierInfo> LogicBarr::getList() const {
    return barrList_;
}

BeanGridBarrierInfoPtr LogicBarr::getBarr(int64_t row, int64_t column) const {
    auto record = stored(row, column);
    if (!record) return nullptr;
    return std::make_shared<BeanGridBarrierInfo>(record->row, record->column, record->barrList);
}

void LogicBarr::setBarr(int64_t row, int64_t column, const BeanGridBarrierInfoPtr& record) {
    if (!record) {
        clear(row, column);
        return;
    }
    // The caller's own record is stored, not a copy, so its position and that of its layers are
    // rewritten to match the new key.
    record->row = row;
    record->column = column;
    if (record->barrList)
        for (const auto& layer : *record->barrList) {
            if (!layer) continue;
            layer->row = row;
            layer->column = column;
        }
    barrList_[row][column] = record;
    index_.set(row, column, record.get());
}

bool LogicBarr::hadBarr() const {
    for (const auto& [row, cells] : barrList_)
        if (!cells.empty()) return true;
    return false;
}

bool LogicBarr::isDropInvalid(int64_t row, int64_t column) const {
    // Tested before the lookup because the store can also hold cells off the board. With 9 rows,
    // row 0 or row 10 is invalid whatever is stored there.
    if (!onBoard(row, column)) return true;
    const BeanGridBarrierInfo* record = stored(row, column);
    if (!record) return false;
    debug_log("isDropInvalid row = %d; column = %d", row, column);
    return record->hasLayer(gc::BarrierType::STONE) || record->hasLayer(gc::BarrierType::ROPE);
}

bool LogicBarr::isExistBarr(int64_t row, int64_t column) const {
    return stored(row, column) != nullptr;
}

bool LogicBarr::isAllNoBarr(const PosListPtr& positions) const {
    // A missing or empty list answers false, so "no cells" never passes for a free area.
    if (!positions || positions->empty()) return false;
    for (const auto& pos : *positions)
        if (pos && isExistBarr(pos->row, pos->column)) return false;
    return true;
}

bool LogicBarr::isAreaFree(const PosListPtr& positions) const {
    // Also proves that positions is not null before the loop dereferences it.
    if (!isAllNoBarr(positions)) return false;
    // A cell awaiting its ice may hold no record yet, so the record check alone would take it for
    // free.
    for (const auto& pos : *positions)
        if (pos && isIceReturning(pos->row, pos->column)) return false;
    return true;
}

void LogicBarr::markIceReturning(int64_t row, int64_t column) {
    iceReturning_.insert({row, column});
}

void LogicBarr::returnIce(int64_t row, int64_t column) {
    // Erasing an absent mark does nothing, so the ice layer is added even if the cell was never
    // marked.
    iceReturning_.erase({row, column});
    addBarrier(row, column, gc::BarrierType::ICE_1);
}

BeanGridBarrierInfo* LogicBarr::storedOutside(int64_t row, int64_t column) const {
    // Uses find instead of indexing, so a lookup never creates an empty row or cell.
    auto r = barrList_.find(row);
    if (r == barrList_.end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second.get();
}

}  // namespace zarvoroot
