#pragma once
// The cell-type grid of the match in progress: which cells of the board rectangle can carry a candy,
// which are holes, and how the screen draws each one. Built at set-up, read-only afterwards.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanSubBoard.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellIndex.h"

namespace zarvoroot {

class LogicBoard {
  public:
    // Sets the board size; the grid becomes empty.
    void init(int64_t rowCount, int64_t columnCount);
    // A new grid of rowCount x columnCount cells of the default type; without a type every position
    // stays empty.
    void initBoard(int64_t rowCount, int64_t columnCount, std::optional<int64_t> defaultType);
    // Applies the level's cell entries in list order; an entry without a row, a column or a type is
    // skipped.
    void setBoardByJsonList(const std::vector<LevelCell>& cells);
    // Changes an existing cell's type; never creates a cell.
    void setType(int64_t row, int64_t column, int64_t type);

    // The stored cell records themselves, for reading.
    BeanGrid<BeanSubBoard> getList() const;
    // A copy of the stored cell, or nothing.
    BeanSubBoardPtr getSubBoard(int64_t row, int64_t column) const;
    static BeanSubBoardPtr getInitSubBoard(int64_t type, int64_t row, int64_t column);
    // NONE for a position off the board or without a cell.
    int64_t getSubBoardType(int64_t row, int64_t column) const {
        if (!onBoard(row, column)) return GameConstants::gridtype::NONE;
        const BeanSubBoard* cell = stored(row, column);
        return cell ? cell->type : int64_t{GameConstants::gridtype::NONE};
    }
    // True when the position lies on the board and holds a playable cell.
    bool isGridValid(int64_t row, int64_t column) const {
        if (!onBoard(row, column)) return false;
        const BeanSubBoard* cell = stored(row, column);
        return cell && cell->isValid();
    }
    // Empties the grid; the size stays.
    void clear();

    int64_t maxRow() const { return maxRow_; }
    int64_t maxCol() const { return maxCol_; }

  private:
    bool onBoard(int64_t row, int64_t column) const {
        return row >= 1 && row <= maxRow_ && column >= 1 && column <= maxCol_;
    }
    BeanSubBoard* stored(int64_t row, int64_t column) const {
        return index_.covers(row, column) ? index_.at(row, column) : storedOutside(row, column);
    }
    BeanSubBoard* storedOutside(int64_t row, int64_t column) const;

    int64_t maxRow_ = 0;
    int64_t maxCol_ = 0;
    BeanGrid<BeanSubBoard> boardList_;
    CellIndex<BeanSubBoard*> index_;
};

}  // namespace zarvoroot
