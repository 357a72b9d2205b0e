/*
 * Turns one bomb into the list of cells it hits. addBombByPos picks the shape by the bomb's kind:
 * lines and squares are scanned here through the board context, while pair shapes go to pair_. The
 * scans join their finds into the caller's list, so several blasts can gather in one. The same
 * scans serve the colour bomb, and a separate walk over the candy store collects the bombs of all
 * candies or of specials only.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombArea.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace bt = GameConstants::BombType;
namespace st = GameConstants::SpecCandyType;

BombListPtr LogicBombArea::getPart2BombList(const BeanBombInfoPtr& bomb) const {
    auto list = std::make_shared<BombList>();
    if (!bomb) return list;
    addBombByPos(list, bomb->pos, bomb);
    if (bomb->genCandyList) {
        // Runs after the blast is gathered, since only cells already in the list can be taken out
        // of it.
        LogicBombList::delBombFromGenList(list, bomb->genCandyList);
        LogicBombList::attachGenCandyList(list, bomb->genCandyList);
    }
    return list;
}

void LogicBombArea::addBombByPos(const BombListPtr& list, const BoardPosPtr& cell,
                                 const BeanBombInfoPtr& bomb) const {
    if (!list || !cell || !bomb) return;
    // An empty cell stops every kind of bomb, including the pair kinds that do not use the candy
    // itself.
    auto candy = board_.candy._getCandy(cell->row, cell->column);
    if (!candy) return;
    switch (bomb->bombType) {
        case bt::NORMAL:
            LogicBombList::addNorBomb(list, cell);
            break;
        case bt::HOR:
        case bt::VER:
            // The direction comes from the candy's subtype, not from the bomb's kind: a VER bomb
            // on a candy with a horizontal stripe takes the row.
            addStrBombToList(list, cell, candy);
            break;
        case bt::PKG:
            addPkgBombToList(list, cell, bomb);
            break;
        case bt::PKG_END:
            // A second position in the data marks the end of a pair, which has its own shape;
            // without it the blast is the plain square.
            if (bomb->data && bomb->data->pos)
                pair_.addPairPkgBombToList(list, bomb);
            else
                addPkgBombToList(list, cell, bomb);
            break;
        case bt::HOR_VER:
            pair_.addPairStrBombToList(list, bomb);
            break;
        case bt::HOR_VER_FAT:
            pair_.addPairPkgStrBombToList(list, bomb);
            break;
        case bt::FAT_PKG:
            pair_.addPairPkgBombToList(list, bomb);
            break;
        default:
            break;
    }
}

void LogicBombArea::addStrBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                                     const BeanCandyInfoPtr& candy) const {
    if (!list || !cell || !candy) return;
    // Collected apart first, so that the debug output shows this line alone and not what the
    // caller's list already held.
    auto found = std::make_shared<BombList>();
    if (candy->subtype == st::HORIZONTAL_STRIPE)
        board_.scanRow(found, cell->row, 1, board_.maxCol);
    else if (candy->subtype == st::VERTICAL_STRIPE)
        board_.scanColumn(found, cell->column, 1, board_.maxRow);
    else
        return;
    if (baseConstants().is_debug) {
        debug_log("%s", LogicBombList::describe(found));
        debug_log("--------------");
    }
    LogicBombList::joinBombList(list, found);
}

void LogicBombArea::addPkgBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                                     const BeanBombInfoPtr& bomb) const {
    if (!list || !cell || !bomb) return;
    const int64_t r = cell->row;
    const int64_t c = cell->column;
    // Rows are clipped here, while columns are clipped inside scanRow. For cell (1, 9) on a 9 by 9
    // board the rows are 1 to 2, and columns 8 to 10 become 8 to 9.
    int64_t toRow = std::min(LogicBombContext::offset(r, 1), board_.maxRow);
    for (int64_t row = std::max<int64_t>(LogicBombContext::offset(r, -1), 1); row <= toRow; ++row)
        board_.scanRow(list, row, LogicBombContext::offset(c, -1), LogicBombContext::offset(c, 1));
}

PosList LogicBombArea::getPosListByType(std::optional<int64_t> colour) const {
    PosList cells;
    if (!colour) {
        debug_log("getPosListByType arg nil");
        return cells;
    }
    for (int64_t row = 1; row <= board_.maxRow; ++row) {
        // A fresh list for each row keeps the result in row order, whatever order the keys have
        // within a list.
        auto found = std::make_shared<BombList>();
        board_.scanRow(found, row, 1, board_.maxCol, colour);
        for (const auto& [key, bomb] : *found) cells.push_back(bomb->pos);
    }
    return cells;
}

BombListPtr LogicBombArea::bombsOfCandies(bool specialsOnly) const {
    auto list = std::make_shared<BombList>();
    for (const auto& [row, cells] : board_.candy.getList()) {
        // The walk covers the whole store, so candies outside the board size have to be passed
        // over here.
        if (row < 1 || row > board_.maxRow) continue;
        for (const auto& [column, candy] : cells) {
            if (column < 1 || column > board_.maxCol || !candy) continue;
            bool special = candy->subtype == st::HORIZONTAL_STRIPE || candy->subtype == st::VERTICAL_STRIPE ||
                           candy->subtype == st::PACKING || candy->subtype == st::RAY;
            // With specialsOnly false, ordinary candies get a bomb as well.
            if (special || !specialsOnly) LogicBombList::addBeginBombByCandy(list, candy);
        }
    }
    // An empty result becomes null, unlike in getPart2BombList, so callers must test the pointer.
    return list->empty() ? nullptr : list;
}

BombListPtr LogicBombArea::getSpecBombList() const {
    return bombsOfCandies(true);
}

BombListPtr LogicBombArea::checkAllSpecBomb() const {
    return bombsOfCandies(false);
}

void LogicBombArea::addRayBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                                     std::optional<int64_t> colour) const {
    if (!list || !cell || !colour) {
        debug_log("addRayBombToList arg nil");
        return;
    }
    // The colour bomb's own cell is added by itself, because the scans below pick candies by the
    // given colour only.
    LogicBombList::addRayNorBomb(list, cell);
    for (int64_t row = 1; row <= board_.maxRow; ++row) board_.scanRow(list, row, 1, board_.maxCol, colour);
}

}  // namespace zarvoroot
