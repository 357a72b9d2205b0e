#pragma once
// A treasure box covering a rectangle of cells from its top-left cell.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

struct BeanBox {
    BoardPosPtr pos;
    // Height and width in cells.
    int64_t row = 0;
    int64_t column = 0;
    // The covered cells, built on first use and kept.
    PosListPtr areaPosList;

    BeanBox() = default;
    BeanBox(BoardPosPtr pos, int64_t row, int64_t column) : pos(std::move(pos)), row(row), column(column) {}

    // The covered cells row by row from the top-left one, each a new position; built on the first call
    // and then returned unchanged. A side longer than the largest board covers only that many cells.
    PosListPtr getAreaPosList();
    // True when a covered cell has the position's row and column.
    bool isInArea(const BoardPosPtr& position);
    // True when every cell of the rectangle (computed afresh) is in the list.
    bool isCollected(const PosListPtr& list) const;
    // True when an entry of the list has that row and column.
    static bool isPosExist(std::optional<int64_t> row, std::optional<int64_t> column, const PosListPtr& list);
};

using BeanBoxPtr = std::shared_ptr<BeanBox>;
using BeanBoxList = std::vector<BeanBoxPtr>;
using BeanBoxListPtr = std::shared_ptr<BeanBoxList>;

}  // namespace zarvoroot
