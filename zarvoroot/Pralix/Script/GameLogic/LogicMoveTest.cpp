#include "zarvoroot/Pralix/Script/GameLogic/LogicMoveTest.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

namespace zarvoroot {

namespace {
namespace gc = GameConstants;
namespace st = GameConstants::SpecCandyType;

// Whether a line of three of the colour runs through the cell of the colour table along the line of
// cells `stride` apart. The table reaches two cells past every board cell.
inline bool runsThrough(const int64_t* here, int64_t type, ptrdiff_t stride) {
    int alike = 0;
    if (here[-stride] == type) alike += here[-2 * stride] == type ? 2 : 1;
    if (here[stride] == type) alike += here[2 * stride] == type ? 2 : 1;
    return alike >= 2;
}
}  // namespace

void LogicMoveTest::read(const LogicController& controller) {
    controller_ = &controller;
    rows_ = std::max<int64_t>(controller.row, 0);
    columns_ = std::max<int64_t>(controller.column, 0);
    cells_.assign(static_cast<size_t>((rows_ + 3) * (columns_ + 3)), Cell{});
    colours_.assign(static_cast<size_t>((rows_ + 5) * (columns_ + 5)), kNoColour);
    for (int64_t r = 0; r <= rows_ + 2; ++r)
        for (int64_t c = 0; c <= columns_ + 2; ++c) {
            Cell& here = cells_[static_cast<size_t>(r * (columns_ + 3) + c)];
            here.roped = controller.logicBarr.isHadBarrier(r, c, gc::BarrierType::ROPE);
            if (r >= 1 && c >= 1) here.candy = controller.logicCandy.storedCandy(r, c);
            setColour(r, c, here.candy);
        }
}

void LogicMoveTest::setColour(int64_t row, int64_t column, const BeanCandyInfo* candy) {
    colours_[colourIndex(row, column)] = candy && !candy->bombInfo ? candy->type : kNoColour;
}

void LogicMoveTest::reread(int64_t row, int64_t column) {
    if (!controller_ || row < 1 || column < 1 || row > rows_ + 2 || column > columns_ + 2) return;
    const BeanCandyInfo* candy = controller_->logicCandy.storedCandy(row, column);
    cells_[static_cast<size_t>(row * (columns_ + 3) + column)].candy = candy;
    setColour(row, column, candy);
}

const LogicMoveTest::Cell* LogicMoveTest::cell(int64_t row, int64_t column) const {
    if (row < 0 || column < 0 || row > rows_ + 2 || column > columns_ + 2) return nullptr;
    return &cells_[static_cast<size_t>(row * (columns_ + 3) + column)];
}

bool LogicMoveTest::isRoped(int64_t row, int64_t column) const {
    if (const Cell* here = cell(row, column)) return here->roped;
    return controller_ && controller_->logicBarr.isHadBarrier(row, column, gc::BarrierType::ROPE);
}

bool LogicMoveTest::couldMove(int64_t row1, int64_t column1, int64_t row2, int64_t column2) {
    auto onBoard = [this](int64_t r, int64_t c) { return r >= 1 && r <= rows_ && c >= 1 && c <= columns_; };
    if (!onBoard(row1, column1) || !onBoard(row2, column2)) return false;
    const Cell& one = *cell(row1, column1);
    const Cell& two = *cell(row2, column2);
    const BeanCandyInfo* a = one.candy;
    const BeanCandyInfo* b = two.candy;
    if (!a || !b || !a->isValid() || !b->isValid() || one.roped || two.roped) return false;
    // Two specials always go; a colour bomb goes unless swapped with a plain collect item.
    if (a->subtype != st::NORMAL && b->subtype != st::NORMAL) return true;
    if (a->subtype == st::RAY) return !gc::candytype::isCollectItem(b->type);
    if (b->subtype == st::RAY) return !gc::candytype::isCollectItem(a->type);
    // The full test swaps the records, and a pending bomb does not simply travel with its candy: it decides.
    if (a->bombInfo || b->bombInfo) return true;
    // Otherwise a line of three of one colour below the collect items through either swapped cell.
    const bool lineA = b->type < gc::candytype::CANDY_TYPE_7;
    const bool lineB = a->type < gc::candytype::CANDY_TYPE_7;
    if (!lineA && !lineB) return false;
    const ptrdiff_t down = static_cast<ptrdiff_t>(columns_ + 5);
    int64_t& first = colours_[colourIndex(row1, column1)];
    int64_t& second = colours_[colourIndex(row2, column2)];
    std::swap(first, second);
    const bool line = (lineA && (runsThrough(&first, b->type, 1) || runsThrough(&first, b->type, down))) ||
                      (lineB && (runsThrough(&second, a->type, 1) || runsThrough(&second, a->type, down)));
    std::swap(first, second);
    return line;
}

}  // namespace zarvoroot
