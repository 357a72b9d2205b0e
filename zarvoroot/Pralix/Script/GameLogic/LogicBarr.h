#pragma once
// The barrier store: the obstacle layers (ropes, ice, stones) that stand on the cells of the board
// during a match. A cell's layer list is shared with every record handed out for it.
#include <cstdint>
#include <set>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellIndex.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBox.h"

namespace zarvoroot {

class LogicBarr : public LogicBoxBarriers {
  public:
    // Empties the store and sets the board size.
    void init(int64_t rowCount, int64_t columnCount);
    void clearAll();
    // Removes the cell's record with all its layers.
    void clear(int64_t row, int64_t column);
    // Applies the level's obstacle entries in list order; an entry without a row, a column or a type is
    // skipped.
    void setBarrByJsonList(const std::vector<LevelCell>& cells);
    // Appends one layer at the cell; cells off the board are stored too.
    void addBarrier(int64_t row, int64_t column, int64_t type);
    // The stored records themselves, for reading.
    BeanGrid<BeanGridBarrierInfo> getList() const;
    // A new record of the cell sharing the stored layer list; nothing without a record.
    BeanGridBarrierInfoPtr getBarr(int64_t row, int64_t column) const;
    // Stores the record at the cell, moving it and its layers there; nothing removes the cell's record.
    void setBarr(int64_t row, int64_t column, const BeanGridBarrierInfoPtr& record);
    bool hadBarr() const;
    // True when no candy may fall into or be placed on the cell: off the board, stone or rope.
    bool isDropInvalid(int64_t row, int64_t column) const;
    // True when the cell lies on the board and carries a layer of that type.
    bool isHadBarrier(int64_t row, int64_t column, int64_t type) const {
        if (maxRow_ <= 0 || maxCol_ <= 0 || !onBoard(row, column)) return false;
        const BeanGridBarrierInfo* record = stored(row, column);
        return record && record->hasLayer(type);
    }
    bool isExistBarr(int64_t row, int64_t column) const;
    // True when the list is not empty and none of its cells holds a record.
    bool isAllNoBarr(const PosListPtr& positions) const override;
    bool isAreaFree(const PosListPtr& positions) const override;
    // A double ice at the cell has lost its layer; its single ice comes back once its break is shown.
    void markIceReturning(int64_t row, int64_t column);
    // The break of the cell's double ice has been shown: the single ice is back.
    void returnIce(int64_t row, int64_t column);
    bool isIceReturning(int64_t row, int64_t column) const { return iceReturning_.count({row, column}) > 0; }

  private:
    BeanGridBarrierInfo* stored(int64_t row, int64_t column) const {
        return index_.covers(row, column) ? index_.at(row, column) : storedOutside(row, column);
    }
    BeanGridBarrierInfo* storedOutside(int64_t row, int64_t column) const;
    bool onBoard(int64_t row, int64_t column) const {
        return row >= 1 && row <= maxRow_ && column >= 1 && column <= maxCol_;
    }

    int64_t maxRow_ = 0;
    int64_t maxCol_ = 0;
    BeanGrid<BeanGridBarrierInfo> barrList_;
    CellIndex<BeanGridBarrierInfo*> index_;
    std::set<std::pair<int64_t, int64_t>> iceReturning_;
};

}  // namespace zarvoroot
