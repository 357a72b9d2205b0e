#pragma once
// The candy store: the candy standing on every cell of the board during a match, with the bomb
// pending on it. The store owns its candy records and hands out copies; pending bomb records are
// shared with every copy, bomb list and view operation that holds them. The records sit in a flat
// table by cell; the row and column maps that readers ask for are built from it when asked for after a
// change of their row or column.
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellIndex.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCombo.h"

namespace zarvoroot {

// One row (keyed by column) or one column (keyed by row) of stored candies.
using CandySlice = std::map<int64_t, BeanCandyInfoPtr>;
using CandySlicePtr = std::shared_ptr<const CandySlice>;

class LogicCandy : public LogicComboCandies {
  public:
    // Sets the board size, at most kMaxBoardSide by kMaxBoardSide; candies already stored stay.
    void init(int64_t rowCount, int64_t columnCount);

    // Changes the type and kind of the candy at the cell in place (its pending bomb stays), or stores
    // a new candy there.
    void setCandyByType(int64_t type, int64_t subtype, int64_t row, int64_t column);
    // Stores the record at the cell. A pending bomb of the candy it replaces passes to the record.
    void setCandy(int64_t row, int64_t column, BeanCandyInfoPtr candy);
    // A copy of the stored candy sharing its pending bomb; nothing for an empty or off-board cell.
    BeanCandyInfoPtr getCandy(int64_t row, int64_t column) const override;
    // The stored record itself, for the rules' own reading.
    BeanCandyInfoPtr _getCandy(int64_t row, int64_t column) const {
        return onBoard(row, column) ? index_.at(row, column) : nullptr;
    }
    // The stored record in place, wherever it was placed (a board made smaller keeps it); valid until
    // the cell's record is replaced or removed.
    const BeanCandyInfo* storedCandy(int64_t row, int64_t column) const {
        return Cells::covers(row, column) ? index_.at(row, column).get() : nullptr;
    }
    // The stored record in place, on the board only; valid as storedCandy's.
    const BeanCandyInfo* boardCandy(int64_t row, int64_t column) const {
        return onBoard(row, column) ? storedCandy(row, column) : nullptr;
    }
    // A new candy without bomb; nothing off the board.
    BeanCandyInfoPtr createCandyObj(int64_t type, int64_t subtype, int64_t row, int64_t column) const;
    int64_t getCount() const;
    // The stored records themselves.
    BeanGrid<BeanCandyInfo> getList() const;
    // The stored row itself; nothing off the board or when no candy was placed since the store was
    // last emptied. Valid until the store changes.
    const CandySlice* getRowList(int64_t row) const;
    // A map of the stored candies of the column; nothing as for getRowList. The map is kept until a
    // cell of the column changes and is then left to its holders as it was.
    CandySlicePtr getColList(int64_t column) const;

    // Places the level's candy entries; an entry without a row, a column, a type or a subtype is skipped.
    void setCandyByJsonList(const std::vector<LevelCandy>& candies);
    // Empties the cells of the entries of type CANDY_TYPE_UNDEFINE and subtype NORMAL.
    void clearCandyByJsonList(const std::vector<LevelCandy>& candies);

    bool hasCandy(int64_t row, int64_t column) const {
        return onBoard(row, column) && storedCandy(row, column) != nullptr;
    }
    bool hasRowCandy(int64_t row) const;
    // Swaps the candies of two cells, moving each one's pending bomb with it.
    void changeCandyPos(const BoardPosPtr& first, const BoardPosPtr& second);
    // True when a collect item stands on the board.
    bool hasCollectCandy() const;
    void changeCandyType(int64_t row, int64_t column, int64_t type, int64_t subtype);
    void clearCandy(int64_t row, int64_t column);
    // clearCandy of the cell and setCandy of its record at the other cell.
    void moveCandy(int64_t row, int64_t column, int64_t toRow, int64_t toColumn);
    void clearAll();

    // Each record becomes the pending bomb of the candy at its position.
    void addBomb(const BombListPtr& list);
    // Every pending bomb by the key of its candy's cell; nothing when there is none.
    BombListPtr getBombList() const;
    // Drops the pending bombs that end by clearing their candy.
    void clearBomb();

    int64_t maxRow() const { return maxRow_; }
    int64_t maxCol() const { return maxCol_; }

  private:
    using Cells = CellIndex<BeanCandyInfoPtr>;
    bool onBoard(int64_t row, int64_t column) const {
        return row >= 1 && row <= maxRow_ && column >= 1 && column <= maxCol_;
    }
    // The cell's record changed: the maps of its row and its column are built again when next asked for.
    void cellChanged(int64_t row, int64_t column) {
        if (row >= 0 && row < Cells::kSide) rowStale_.set(static_cast<size_t>(row));
        if (column >= 0 && static_cast<size_t>(column) < columns_.size())
            columns_[static_cast<size_t>(column)].reset();
    }

    // The row's map, built again first when it is stale.
    const CandySlice* rowOf(int64_t row) const;

    int64_t maxRow_ = 0;
    int64_t maxCol_ = 0;
    // Every stored record; onBoard cells always lie in the table.
    Cells index_;
    // getRowList's maps by row, and which of them must be built again.
    mutable std::array<CandySlice, static_cast<size_t>(Cells::kSide)> rows_;
    mutable std::bitset<static_cast<size_t>(Cells::kSide)> rowStale_;
    // getColList's maps by column.
    mutable std::vector<CandySlicePtr> columns_;
    // Whether a candy was placed since the store was last emptied.
    bool placed_ = false;
};

}  // namespace zarvoroot
