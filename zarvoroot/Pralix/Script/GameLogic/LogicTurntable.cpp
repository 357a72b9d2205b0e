/*
 * Keeps the level's turntables and rotates a block by one place in both the candy and the barrier
 * store. The order of blockCells, clockwise from the top left, is what the index tables in
 * destinations rely on, so the two must change together.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicTurntable.h"

#include <array>

namespace zarvoroot {

namespace {

namespace gc = GameConstants;

// Where the block's cell i (in blockCells order) goes.
std::array<size_t, 4> destinations(int64_t type) {
    if (type == gc::turntabletype::CLOCKWISE) return {1, 2, 3, 0};
    return {3, 0, 1, 2};
}

}  // namespace

void LogicTurntable::setTurntableListByJsonList(const std::vector<LevelCell>& cells) {
    list_ = std::make_shared<BeanTurntableList>();
    moveList_ = std::make_shared<PosList>();
    for (const LevelCell& cell : cells) {
        if (!cell.row || !cell.column) continue;
        auto table =
            std::make_shared<BeanTurntableInfo>(makePos(*cell.row, *cell.column), cell.type.value_or(0));
        list_->push_back(table);
        // Cells are added in fours in the order of list_, so turntable k, counted from 0, owns
        // entries 4k to 4k + 3.
        for (const auto& cell : blockCells(*table)) moveList_->push_back(cell);
    }
}

BeanTurntableListPtr LogicTurntable::getList() const {
    return list_ ? list_ : std::make_shared<BeanTurntableList>();
}

PosListPtr LogicTurntable::moveList() const {
    return moveList_ ? moveList_ : std::make_shared<PosList>();
}

PosList LogicTurntable::blockCells(const BeanTurntableInfo& table) {
    if (!table.pos) return {};
    int64_t r = table.pos->row, c = table.pos->column;
    return {makePos(r, c), makePos(r, c + 1), makePos(r + 1, c + 1), makePos(r + 1, c)};
}

void LogicTurntable::turn(const BeanTurntableInfo& table, LogicCandy& candy, LogicBarr& barr) {
    PosList cells = blockCells(table);
    if (cells.size() != 4) return;
    auto to = destinations(table.type);

    // All four candies are lifted out before one is put back; otherwise the first one placed would
    // overwrite its neighbour. Clockwise at (2,3), the candy of (2,3) goes to (2,4) and that of
    // (3,3) to (2,3).
    std::array<BeanCandyInfoPtr, 4> candies;
    for (size_t i = 0; i < 4; ++i) {
        candies[i] = candy.getCandy(cells[i]->row, cells[i]->column);
        candy.clearCandy(cells[i]->row, cells[i]->column);
    }
    for (size_t i = 0; i < 4; ++i) {
        if (!candies[i]) continue;
        const BoardPosPtr& cell = cells[to[i]];
        candies[i]->setPos(cell->row, cell->column);
        candy.setCandy(cell->row, cell->column, candies[i]);
    }

    std::array<BeanGridBarrierInfoPtr, 4> stacks;
    for (size_t i = 0; i < 4; ++i) stacks[i] = barr.getBarr(cells[i]->row, cells[i]->column);
    for (size_t i = 0; i < 4; ++i) {
        const BoardPosPtr& cell = cells[to[i]];
        // Empty stacks are written too, since the old ones were not cleared beforehand as the
        // candies were.
        barr.setBarr(cell->row, cell->column, stacks[i]);
    }
}

}  // namespace zarvoroot
