/*
 * Keeps the cells that carry grass and spreads grass through the cells exploded in one wave. Bomb
 * positions gather in a wave list; grassed cells in it act as seeds, and unbroken runs from a seed
 * along its row and column get grass, pass after pass, until a pass adds nothing. New grass goes
 * to the grass list first and then to the controller for display. A second per-wave list remembers
 * which cells have started a collect flight. Both wave lists must be dropped between waves, or old
 * cells would join the next spread and block its flights.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicGrass.h"

#include <algorithm>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace {

constexpr int64_t kGrassFlightType = 1;

// Steps one cell along a run; a step past the range of whole numbers ends the run.
std::optional<int64_t> stepFrom(int64_t from, int64_t distance) {
    int64_t out = 0;
    if (__builtin_add_overflow(from, distance, &out)) return std::nullopt;
    return out;
}

}  // namespace

void LogicGrass::init(std::optional<int64_t> grassNum, LogicGrassController* controller) {
    grassNum_ = grassNum.value_or(0);
    controller_ = controller;
    nowBombPosList_ = std::make_shared<PosList>();
    colPosList_ = std::make_shared<PosList>();
}

void LogicGrass::clear() {
    grassNum_ = 0;
    grassList_.clear();
    controller_ = nullptr;
    nowBombPosList_.reset();
    colPosList_.reset();
}

void LogicGrass::addGrassList(const PosList* list, std::optional<int64_t> aniType) {
    if (!isNeedGrass() || !list || list->empty()) return;
    auto added = std::make_shared<PosList>();
    for (const BoardPosPtr& pos : *list) {
        // Reads the list that this loop extends, so a cell listed twice gets grass once.
        if (!pos || isGrassExist(pos->row, pos->column)) continue;
        grassList_.push_back(std::make_shared<BeanGrass>(pos->row, pos->column));
        // The screen keeps its own copy: grass stays where it grew whatever moves the exploded cell.
        added->push_back(std::make_shared<BoardPos>(*pos));
    }
    showGrassList(added, aniType);
}

void LogicGrass::addGrassList(const std::vector<LevelCell>* cells, std::optional<int64_t> aniType) {
    if (!cells) return;
    PosList positions;
    for (const LevelCell& cell : *cells)
        if (cell.row && cell.column) positions.push_back(makePos(*cell.row, *cell.column));
    addGrassList(&positions, aniType);
}

void LogicGrass::showGrassList(const PosListPtr& list, std::optional<int64_t> aniType) {
    // Without an animation type the grass is still placed by the caller, only not shown.
    if (!controller_ || !list || list->empty() || !aniType) return;
    controller_->gameViewShowGrass(list, *aniType);
}

bool LogicGrass::isGrassExist(int64_t row, int64_t column) const {
    if (!isNeedGrass()) return false;
    return std::any_of(grassList_.begin(), grassList_.end(),
                       [&](const BeanGrassPtr& g) { return g->row == row && g->column == column; });
}

int64_t LogicGrass::getCount() const {
    return isNeedGrass() ? static_cast<int64_t>(grassList_.size()) : 0;
}

void LogicGrass::addGrassByList(const BombList* bombList, const PosList* genPosList, bool deep) {
    if (!bombList || bombList->empty() || !isNeedGrass()) return;
    // On a deep call the given cells do not join; the spread runs over the wave gathered so far.
    // An empty bomb list has already returned, so creation cells alone never join.
    if (!deep) {
        for (const auto& [key, bomb] : *bombList)
            if (bomb) addBombPos(bomb->pos);
        if (genPosList)
            for (const BoardPosPtr& pos : *genPosList) addBombPos(pos);
    }
    // Each pass gives grass to at least one cell of the wave, so the passes end.
    for (;;) {
        // New cells are collected apart and placed after the seeds are done; they become seeds in
        // the next pass. With wave cells (3,2), (3,3), (4,3) and grass on (3,2), pass one reaches
        // (3,3), pass two reaches (4,3) through its column, and pass three finds nothing.
        PosList newGrass;
        if (PosListPtr seeds = getGrassBombPosList()) {
            for (const BoardPosPtr& seed : *seeds) {
                auto [rowList, colList] = getRowColPosList(seed);
                addGrassPosToList(newGrass, rowList.get(), seed, true);
                addGrassPosToList(newGrass, colList.get(), seed, false);
            }
        }
        if (newGrass.empty()) return;
        addGrassList(&newGrass, GameConstants::GrassAniType::Show);
    }
}

void LogicGrass::addGrassPosToList(PosList& newGrass, const PosList* scanList, const BoardPosPtr& seed,
                                   bool rowFlag) const {
    // Two seeds can reach the same cell in one pass, and the grass list does not know it yet, so
    // newGrass is tested too.
    for (const BoardPosPtr& pos : getSeriesPosList(scanList, seed, rowFlag))
        if (!isGrassExist(pos->row, pos->column) && !isPosExist(&newGrass, pos)) newGrass.push_back(pos);
}

void LogicGrass::addBombPos(const BoardPosPtr& pos) {
    if (!pos) return;
    if (!nowBombPosList_) nowBombPosList_ = std::make_shared<PosList>();
    nowBombPosList_->push_back(pos);
}

void LogicGrass::clearBombPosList() {
    nowBombPosList_.reset();
    colPosList_.reset();
}

PosListPtr LogicGrass::getGrassBombPosList() const {
    if (!nowBombPosList_) return nullptr;
    auto out = std::make_shared<PosList>();
    // Positions are read without a null test because addBombPos keeps null out of the wave.
    for (const BoardPosPtr& pos : *nowBombPosList_)
        if (isGrassExist(pos->row, pos->column)) out->push_back(pos);
    return out->empty() ? nullptr : out;
}

std::pair<PosListPtr, PosListPtr> LogicGrass::getRowColPosList(const BoardPosPtr& pos) const {
    if (!pos || !nowBombPosList_) return {nullptr, nullptr};
    auto rowList = std::make_shared<PosList>();
    auto colList = std::make_shared<PosList>();
    for (const BoardPosPtr& p : *nowBombPosList_) {
        if (p->row == pos->row)
            rowList->push_back(p);
        else if (p->column == pos->column)
            colList->push_back(p);
    }
    std::stable_sort(rowList->begin(), rowList->end(),
                     [](const BoardPosPtr& a, const BoardPosPtr& b) { return a->column < b->column; });
    std::stable_sort(colList->begin(), colList->end(),
                     [](const BoardPosPtr& a, const BoardPosPtr& b) { return a->row < b->row; });
    return {rowList->empty() ? nullptr : rowList, colList->empty() ? nullptr : colList};
}

PosList LogicGrass::getSeriesPosList(const PosList* scanList, const BoardPosPtr& seed, bool rowFlag) {
    PosList run;
    if (!scanList || !seed) return run;
    // The search starts one cell away from the seed and stops at the first gap. For a seed in
    // column 5 and scan columns 2, 3, 5, 6, 7 the run is 6, 7; column 4 is absent, so 3 and 2 are
    // not reached.
    const int64_t origin = rowFlag ? seed->column : seed->row;
    for (int64_t direction : {1, -1}) {
        for (int64_t distance = direction;; distance += direction) {
            std::optional<int64_t> at = stepFrom(origin, distance);
            BoardPosPtr found = at ? getPosByRowOrCol(scanList, *at, rowFlag) : nullptr;
            if (!found) break;
            run.push_back(found);
        }
    }
    return run;
}

BoardPosPtr LogicGrass::getPosByRowOrCol(const PosList* list, int64_t number, bool rowFlag) {
    if (!list) return nullptr;
    // Compares one coordinate only, so the list must already be limited to a single row or column.
    for (const BoardPosPtr& pos : *list)
        if (pos && (rowFlag ? pos->column : pos->row) == number) return pos;
    return nullptr;
}

bool LogicGrass::isPosExist(const PosList* list, const BoardPosPtr& pos) {
    if (!list || !pos) return false;
    return std::any_of(list->begin(), list->end(), [&](const BoardPosPtr& p) { return sameCell(p, pos); });
}

void LogicGrass::showSingleColAni(const BoardPosPtr& pos) {
    if (!pos || !controller_) return;
    // Each flight requested from the screen is matched by one count in the flight counter.
    controller_->gameViewShowCollectGrass(pos);
    flights_.addGrassCollectOp(kGrassFlightType, 1);
}

void LogicGrass::showColAni(const PosList* list) {
    if (!isNeedGrass() || !list || list->empty() || !controller_) return;
    if (!colPosList_) colPosList_ = std::make_shared<PosList>();
    // A cell is marked only after its flight starts, and the mark also stops a repeat within the
    // same list.
    for (const BoardPosPtr& pos : *list) {
        if (!pos || isPosExist(colPosList_.get(), pos)) continue;
        showSingleColAni(pos);
        colPosList_->push_back(pos);
    }
}

}  // namespace zarvoroot
