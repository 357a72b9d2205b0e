/*
 * Works out the cells a box covers and tests positions against them. getAreaPosList keeps its
 * first result, which isInArea reuses, so a later change of pos, row or column reaches isCollected
 * but not those two.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"

#include <algorithm>

#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

// Adds as unsigned because signed overflow is undefined behaviour.
int64_t wrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// A negative side becomes 0 and gives an empty area.
int64_t coveredSide(int64_t side) {
    return std::clamp<int64_t>(side, 0, kMaxBoardSide);
}

PosListPtr rectangle(const BoardPosPtr& topLeft, int64_t height, int64_t width) {
    auto cells = std::make_shared<PosList>();
    if (!topLeft) return cells;
    for (int64_t r = 0; r < coveredSide(height); ++r)
        for (int64_t c = 0; c < coveredSide(width); ++c)
            cells->push_back(makePos(wrapAdd(topLeft->row, r), wrapAdd(topLeft->column, c)));
    return cells;
}

}  // namespace

PosListPtr BeanBox::getAreaPosList() {
    if (!areaPosList) areaPosList = rectangle(pos, row, column);
    return areaPosList;
}

bool BeanBox::isInArea(const BoardPosPtr& position) {
    if (!position) return false;
    const PosListPtr area = getAreaPosList();
    return std::any_of(area->begin(), area->end(),
                       [&](const BoardPosPtr& cell) { return *cell == *position; });
}

bool BeanBox::isCollected(const PosListPtr& list) const {
    if (!list || list->empty()) return false;
    const PosListPtr area = rectangle(pos, row, column);
    // Counts box cells, not list entries, so duplicates in the list add nothing: a 2 by 3 box
    // needs six different cells.
    int64_t count = 0;
    for (const auto& cell : *area)
        if (isPosExist(cell->row, cell->column, list)) ++count;
    debug_log("BeanBox isCollected count = %d; row = %d; column = %d", count, row, column);
    // A box with a clamped side never counts as collected. Tested before the product, this also
    // keeps row * column from overflowing.
    bool wholeBoxCovered = coveredSide(row) == row && coveredSide(column) == column;
    return wholeBoxCovered && count == row * column;
}

bool BeanBox::isPosExist(std::optional<int64_t> row, std::optional<int64_t> column, const PosListPtr& list) {
    if (!row || !column || !list || list->empty()) return false;
    return std::any_of(list->begin(), list->end(),
                       [&](const BoardPosPtr& p) { return p && p->row == *row && p->column == *column; });
}

}  // namespace zarvoroot
