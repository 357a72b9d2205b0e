#pragma once
// The board as the bomb engine sees it: the candy store, the board size and the controller that shows
// births; with the area and colour scans over its rows and columns that every blast is made of.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombDelegate.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

namespace zarvoroot {

struct LogicBombContext {
    explicit LogicBombContext(LogicCandy& candy) : candy(candy) {}

    // Joins into the list the bombs of the candies of the row from column `from` to column `to`
    // (clipped to the board): every candy without a pending bomb below the collect items, or with a
    // colour, every such candy of exactly that colour.
    void scanRow(const BombListPtr& list, int64_t row, int64_t from, int64_t to,
                 std::optional<int64_t> colour = std::nullopt) const;
    // The same along a column from row `from` to row `to`.
    void scanColumn(const BombListPtr& list, int64_t column, int64_t from, int64_t to) const;

    // v + d, held at the ends of the number range instead of overflowing.
    static int64_t offset(int64_t v, int64_t d);

    LogicCandy& candy;
    int64_t maxRow = 0;
    int64_t maxCol = 0;
    // Nothing: births change the candy store but are not shown.
    LogicBombDelegate* controller = nullptr;
};

}  // namespace zarvoroot
