/*
 * Builds the grid of cell types and keeps index_ pointing at the same records that boardList_
 * owns. The calls go in order: init sets the size and empties the grid, initBoard fills it with
 * default cells, and setBoardByJsonList then changes the types of cells that exist. Calling init
 * later would throw the cells away.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBoard.h"

#include <algorithm>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace gc = GameConstants;

void LogicBoard::init(int64_t rowCount, int64_t columnCount) {
    maxRow_ = rowCount;
    maxCol_ = columnCount;
    clear();
}

void LogicBoard::initBoard(int64_t rowCount, int64_t columnCount, std::optional<int64_t> defaultType) {
    clear();
    // The old grid is already gone here, so a call without a type leaves an empty board.
    if (!defaultType) return;
    // No board is larger than kMaxBoardSide; larger counts are cut so that a bad size cannot exhaust memory.
    int64_t rows = std::min(rowCount, kMaxBoardSide);
    int64_t columns = std::min(columnCount, kMaxBoardSide);
    // Positions count from 1, and a count of zero or less creates no cells. The size in maxRow_
    // and maxCol_ is not touched; it comes from init, and without it isGridValid rejects every
    // position.
    for (int64_t r = 1; r <= rows; ++r)
        for (int64_t c = 1; c <= columns; ++c) {
            auto& cell = boardList_[r][c];
            cell = std::make_shared<BeanSubBoard>(*defaultType, r, c);
            index_.set(r, c, cell.get());
        }
}

void LogicBoard::setBoardByJsonList(const std::vector<LevelCell>& cells) {
    for (const LevelCell& cell : cells) {
        if (!cell.row || !cell.column || !cell.type) continue;
        const int64_t type = *cell.type;
        if (type < gc::gridtype::NONE || type > gc::gridtype::SOLID_NONE)
            WARNING("board cell " + std::to_string(*cell.row) + "x" + std::to_string(*cell.column) +
                    " has the unknown type " + std::to_string(type) + ": no candy can stand on it");
        // An unknown type is only warned about and still written. If several entries name one
        // cell, the last one wins.
        setType(*cell.row, *cell.column, type);
    }
}

void LogicBoard::setType(int64_t row, int64_t column, int64_t type) {
    if (auto cell = stored(row, column)) cell->setType(type);
}

BeanGrid<BeanSubBoard> LogicBoard::getList() const {
    return boardList_;
}

BeanSubBoardPtr LogicBoard::getSubBoard(int64_t row, int64_t column) const {
    auto cell = stored(row, column);
    if (!cell) return nullptr;
    // Builds a new record, so replacing the type in the result leaves the grid unchanged.
    return std::make_shared<BeanSubBoard>(cell->type, cell->row, cell->column);
}

BeanSubBoardPtr LogicBoard::getInitSubBoard(int64_t type, int64_t row, int64_t column) {
    return std::make_shared<BeanSubBoard>(type, row, column);
}

void LogicBoard::clear() {
    boardList_.clear();
    // The index holds raw pointers into the grid, so both are emptied together.
    index_.clear();
}

BeanSubBoard* LogicBoard::storedOutside(int64_t row, int64_t column) const {
    auto r = boardList_.find(row);
    if (r == boardList_.end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second.get();
}

}  // namespace zarvoroot
