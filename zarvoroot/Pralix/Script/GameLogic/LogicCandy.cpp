#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;

namespace {
const CandySlice kEmptySlice;
}  // namespace

void LogicCandy::init(int64_t rowCount, int64_t columnCount) {
    maxRow_ = rowCount;
    maxCol_ = columnCount;
}

void LogicCandy::setCandyByType(int64_t type, int64_t subtype, int64_t row, int64_t column) {
    if (!onBoard(row, column)) return;
    if (auto candy = _getCandy(row, column)) {
        candy->setType(type, subtype);
        return;
    }
    auto& stored = candyList_[row][column];
    stored = std::make_shared<BeanCandyInfo>(type, subtype, row, column);
    columnChanged(column);
    index_.set(row, column, stored);
    placed_ = true;
}

void LogicCandy::setCandy(int64_t row, int64_t column, BeanCandyInfoPtr candy) {
    if (!candy || !onBoard(row, column)) return;
    const BeanCandyInfo* current = storedCandy(row, column);
    if (current && current->bombInfo) candy->bombInfo = current->bombInfo;
    index_.set(row, column, candy);
    candyList_[row][column] = std::move(candy);
    columnChanged(column);
    placed_ = true;
}

BeanCandyInfoPtr LogicCandy::getCandy(int64_t row, int64_t column) const {
    auto candy = _getCandy(row, column);
    if (!candy) return nullptr;
    auto copy = std::make_shared<BeanCandyInfo>(candy->type, candy->subtype, candy->row, candy->column);
    copy->bombInfo = candy->bombInfo;
    return copy;
}

BeanCandyInfoPtr LogicCandy::storedOutside(int64_t row, int64_t column) const {
    auto r = candyList_.find(row);
    if (r == candyList_.end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second;
}

BeanCandyInfoPtr LogicCandy::createCandyObj(int64_t type, int64_t subtype, int64_t row,
                                            int64_t column) const {
    if (!onBoard(row, column)) return nullptr;
    return std::make_shared<BeanCandyInfo>(type, subtype, row, column);
}

int64_t LogicCandy::getCount() const {
    int64_t count = 0;
    for (const auto& [row, slice] : candyList_) count += static_cast<int64_t>(slice.size());
    return count;
}

BeanGrid<BeanCandyInfo> LogicCandy::getList() const {
    BeanGrid<BeanCandyInfo> grid;
    for (const auto& [row, slice] : candyList_)
        if (!slice.empty()) grid[row] = slice;
    return grid;
}

const CandySlice* LogicCandy::getRowList(int64_t row) const {
    if (row < 1 || row > maxRow_ || !placed_) return nullptr;
    auto r = candyList_.find(row);
    return r == candyList_.end() ? &kEmptySlice : &r->second;
}

CandySlicePtr LogicCandy::getColList(int64_t column) const {
    if (column < 1 || column > maxCol_ || !placed_) return nullptr;
    const bool kept = CellIndex<BeanCandyInfoPtr>::covers(0, column);
    if (kept && static_cast<size_t>(column) < columns_.size() && columns_[static_cast<size_t>(column)])
        return columns_[static_cast<size_t>(column)];
    auto slice = std::make_shared<CandySlice>();
    for (const auto& [row, cells] : candyList_) {
        auto c = cells.find(column);
        if (c != cells.end()) (*slice)[row] = c->second;
    }
    if (kept) {
        if (columns_.size() <= static_cast<size_t>(column)) columns_.resize(static_cast<size_t>(column) + 1);
        columns_[static_cast<size_t>(column)] = slice;
    }
    return slice;
}

void LogicCandy::setCandyByJsonList(const std::vector<LevelCandy>& candies) {
    for (const LevelCandy& c : candies) {
        if (!c.row || !c.column || !c.type || !c.subtype) continue;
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
    auto r = candyList_.find(row);
    return r != candyList_.end() && !r->second.empty();
}

void LogicCandy::changeCandyPos(const BoardPosPtr& first, const BoardPosPtr& second) {
    if (!first || !second) return;
    auto a = getCandy(first->row, first->column);
    auto b = getCandy(second->row, second->column);
    if (!a || !b) return;
    a->setPos(second->row, second->column);
    b->setPos(first->row, first->column);
    setCandy(first->row, first->column, b);
    setCandy(second->row, second->column, a);
}

bool LogicCandy::hasCollectCandy() const {
    for (const auto& [row, slice] : candyList_)
        for (const auto& [column, candy] : slice)
            if (candy->type >= gc::candytype::CANDY_TYPE_7) return true;
    return false;
}

void LogicCandy::changeCandyType(int64_t row, int64_t column, int64_t type, int64_t subtype) {
    if (auto candy = _getCandy(row, column)) candy->setType(type, subtype);
}

void LogicCandy::clearCandy(int64_t row, int64_t column) {
    auto r = candyList_.find(row);
    if (r != candyList_.end()) r->second.erase(column);
    index_.set(row, column, nullptr);
    columnChanged(column);
}

void LogicCandy::moveCandy(int64_t row, int64_t column, int64_t toRow, int64_t toColumn) {
    auto r = candyList_.find(row);
    if (r == candyList_.end() || !r->second.count(column) || !onBoard(toRow, toColumn) ||
        (row == toRow && column == toColumn)) {
        auto candy = _getCandy(row, column);
        clearCandy(row, column);
        setCandy(toRow, toColumn, std::move(candy));
        return;
    }
    auto entry = r->second.extract(column);
    index_.set(row, column, nullptr);
    columnChanged(column);
    if (!entry.mapped()) return;
    BeanCandyInfoPtr& candy = entry.mapped();
    const BeanCandyInfo* current = storedCandy(toRow, toColumn);
    if (current && current->bombInfo) candy->bombInfo = current->bombInfo;
    index_.set(toRow, toColumn, candy);
    entry.key() = toColumn;
    auto placed = candyList_[toRow].insert(std::move(entry));
    if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
    columnChanged(toColumn);
    placed_ = true;
}

void LogicCandy::clearAll() {
    candyList_.clear();
    index_.clear();
    columns_.clear();
    placed_ = false;
}

void LogicCandy::addBomb(const BombListPtr& list) {
    if (!list) return;
    for (const auto& [key, bomb] : *list) {
        if (!bomb || !bomb->pos) continue;
        if (auto candy = _getCandy(bomb->pos->row, bomb->pos->column)) candy->bombInfo = bomb;
    }
}

BombListPtr LogicCandy::getBombList() const {
    BombListPtr list;
    for (const auto& [row, slice] : candyList_) {
        if (row < 1 || row > maxRow_) continue;
        for (const auto& [column, candy] : slice) {
            if (column < 1 || column > maxCol_ || !candy->bombInfo) continue;
            if (!list) list = std::make_shared<BombList>();
            (*list)[cellKey(row, column)] = candy->bombInfo;
        }
    }
    return list;
}

void LogicCandy::clearBomb() {
    for (auto& [row, slice] : candyList_)
        for (auto& [column, candy] : slice) {
            if (!candy->bombInfo || candy->bombInfo->bombEndType != gc::BombEndType::CLEAR) continue;
            candy->bombInfo = nullptr;
            debug_log("clearBomb row = %d; column = %d", row, column);
        }
}

}  // namespace zarvoroot
