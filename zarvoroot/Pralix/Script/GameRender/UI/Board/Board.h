#pragma once
// The board on the screen: the cell objects of the current layout under one node at the board centre,
// the cell size, and the mappings between cells and screen points (pixels from the screen centre, y up).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/Grid.h"

namespace zarvoroot {

class Board {
  public:
    // Cell objects keyed row * maxColumn + column.
    using GridList = std::map<int64_t, std::unique_ptr<Grid>>;

    Board();

    // Detaches the current cells, takes the new ones with their size and the centre ((0, 0, 0) when
    // none is given), and places every new cell at its offset.
    void setBoard(double gridWid, double gridHei, GridList gridList, std::optional<engine::Vec3> centerPos,
                  int64_t maxRow, int64_t maxColumn);
    // A cell's offset from the board centre; any row and column, also off the board.
    engine::Vec3 getPositionByRowAndColumn(int64_t row, int64_t column) const;
    engine::Vec3 getGridRelativePoint(int64_t row, int64_t column) const;
    // Board centre plus the cell's offset; (0, 0, 0) for an absent row or column.
    engine::Vec3 getGridPoint(std::optional<int64_t> row, std::optional<int64_t> column) const;
    engine::Vec3 getGridPointByPos(const BoardPos& pos) const;
    // The cell under a screen point, not limited to the board. A border between two rows belongs to
    // the lower one, one between two columns to the right-hand one.
    BoardCell getBoardPoint(const engine::Vec3& pix) const;
    // Hides every cell picture; the cells stay.
    void clear();

    // Hands the current cells over, for a new layout to reuse; the board keeps none.
    GridList takeGrids();
    const GridList& grids() const { return gridList; }
    // The cell object of a row and column, or nullptr.
    const Grid* gridAt(int64_t row, int64_t column) const;
    Grid* gridAt(int64_t row, int64_t column) {
        return const_cast<Grid*>(static_cast<const Board*>(this)->gridAt(row, column));
    }
    TransNode& getRootNode() { return rootNode; }
    engine::Vec3 centre() const { return centerPos; }
    int64_t rows() const { return maxRow; }
    int64_t columns() const { return maxColumn; }
    double cellWidth() const { return gridWid; }
    double cellHeight() const { return gridHei; }

  private:
    // gridAt's answers for the cells of the largest board, taken when the cells are set; an answer whose
    // cell has since moved is searched again.
    static constexpr int64_t kIndexSide = kMaxBoardSide + 1;
    void indexGrids();
    // The cell whose key is the row and column's, else the first cell at that row and column.
    const Grid* searchGrid(int64_t row, int64_t column) const;

    TransNode rootNode;
    GridList gridList;
    std::array<const Grid*, static_cast<size_t>(kIndexSide* kIndexSide)> index_{};
    double gridWid = 0;
    double gridHei = 0;
    engine::Vec3 centerPos{0.0f};
    int64_t maxRow = 0;
    int64_t maxColumn = 0;
};

}  // namespace zarvoroot
