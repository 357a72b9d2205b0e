/*
 * Converts between cells and screen points around a root node placed at the board centre, with
 * rows and columns counted from 1. setBoard places the cells and then fills index_, which gridAt
 * consults before it searches gridList. index_ holds plain pointers into gridList, so the two have
 * to be replaced or emptied together, as setBoard and takeGrids do.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/Board.h"

#include <algorithm>
#include <cmath>

namespace zarvoroot {

namespace {

// Whole cells from a real count; a point that is not a number, or very far away, lands off the board.
int64_t wholeCells(double v) {
    if (!std::isfinite(v)) return 0;
    // Clamping comes before the cast because converting a double outside the int64_t range is
    // undefined.
    return static_cast<int64_t>(std::clamp(std::floor(v), -1.0e9, 1.0e9));
}

}  // namespace

Board::Board() {
    rootNode.SetLocalPosition(engine::Vec3(0.0f));
}

void Board::setBoard(double wid, double hei, GridList list, std::optional<engine::Vec3> centre, int64_t rows,
                     int64_t columns) {
    // The old nodes are detached while their grids still exist; assigning the new list below
    // destroys those grids.
    for (auto& [key, grid] : gridList) rootNode.DetachNode(grid->getRootNode());
    gridWid = wid;
    gridHei = hei;
    gridList = std::move(list);
    centerPos = centre.value_or(engine::Vec3(0.0f));
    rootNode.SetLocalPosition(centerPos);
    // The row and column counts have to be set before the loop, since the cell offsets are
    // computed from them.
    maxRow = rows;
    maxColumn = columns;
    for (auto& [key, grid] : gridList) {
        rootNode.AttachNode(grid->getRootNode());
        grid->setGridBg();
        engine::Vec3 p = getPositionByRowAndColumn(grid->boardPos().row, grid->boardPos().column);
        p.z = 0.0f;
        grid->setNodePosition(p);
    }
    indexGrids();
}

engine::Vec3 Board::getPositionByRowAndColumn(int64_t row, int64_t column) const {
    const double w = gridWid, h = gridHei;
    // With 9 columns of width 10, column 1 gives 0 - 45 + 5 = -40 and column 5 gives 40 - 45 + 5 =
    // 0. Rows mirror this, so row 1 has the largest y.
    const double x = static_cast<double>(column - 1) * w - w * static_cast<double>(maxColumn) / 2 + w / 2;
    const double y = -static_cast<double>(row - 1) * h + h * static_cast<double>(maxRow) / 2 - h / 2;
    return engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

engine::Vec3 Board::getGridRelativePoint(int64_t row, int64_t column) const {
    // An existing cell answers with its node's actual position, which may differ from the computed
    // offset.
    if (row > 0 && column > 0)
        if (const Grid* grid = gridAt(row, column)) return grid->getNodePosition();
    return getPositionByRowAndColumn(row, column);
}

engine::Vec3 Board::getGridPoint(std::optional<int64_t> row, std::optional<int64_t> column) const {
    if (!row || !column) return engine::Vec3(0.0f);
    return getGridRelativePoint(*row, *column) + rootNode.position;
}

engine::Vec3 Board::getGridPointByPos(const BoardPos& pos) const {
    return getGridPoint(pos.row, pos.column);
}

BoardCell Board::getBoardPoint(const engine::Vec3& pix) const {
    if (gridWid <= 0 || gridHei <= 0) return {};
    const int64_t refRow = (maxRow + 1) / 2;
    const int64_t refColumn = (maxColumn + 1) / 2;
    const engine::Vec3 c = getGridPoint(refRow, refColumn);
    // The added 0.5 makes the floor change at cell edges instead of centres. With height 10 and
    // reference row 5 at y = 0, a point at y = -12 gives 1.7, hence row 6; the border at y = -5
    // gives exactly 1, also row 6.
    const double rows = 0.5 + (static_cast<double>(c.y) - pix.y) / gridHei;
    const double columns = 0.5 + (static_cast<double>(pix.x) - c.x) / gridWid;
    if (!std::isfinite(rows) || !std::isfinite(columns)) return {};
    return {refRow + wholeCells(rows), refColumn + wholeCells(columns)};
}

void Board::clear() {
    for (auto& [key, grid] : gridList) grid->hide();
}

Board::GridList Board::takeGrids() {
    for (auto& [key, grid] : gridList) rootNode.DetachNode(grid->getRootNode());
    GridList out = std::move(gridList);
    gridList.clear();
    index_.fill(nullptr);
    return out;
}

void Board::indexGrids() {
    index_.fill(nullptr);
    for (int64_t r = 1; r < kIndexSide; ++r)
        for (int64_t c = 1; c < kIndexSide; ++c)
            index_[static_cast<size_t>(r * kIndexSide + c)] = searchGrid(r, c);
}

const Grid* Board::gridAt(int64_t row, int64_t column) const {
    if (row >= 1 && row < kIndexSide && column >= 1 && column < kIndexSide) {
        const Grid* grid = index_[static_cast<size_t>(row * kIndexSide + column)];
        // The position is checked again because a grid can be given another row and column after
        // indexing; a stale entry falls through to the search.
        if (grid && grid->boardPos().row == row && grid->boardPos().column == column) return grid;
    }
    return searchGrid(row, column);
}

const Grid* Board::searchGrid(int64_t row, int64_t column) const {
    // A key alone can be ambiguous: with 9 columns, (2, 3) and (1, 12) both give 21. The row and
    // column are therefore compared too, and the scan below finds cells that no longer match their
    // key.
    auto it = gridList.find(row * maxColumn + column);
    if (it != gridList.end() && it->second->boardPos().row == row && it->second->boardPos().column == column)
        return it->second.get();
    for (const auto& [key, grid] : gridList)
        if (grid->boardPos().row == row && grid->boardPos().column == column) return grid.get();
    return nullptr;
}

}  // namespace zarvoroot
