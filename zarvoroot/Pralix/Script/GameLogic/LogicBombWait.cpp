/*
 * Keeps waiting bombs in a map by cell key, and separately turns the bombs pending on the board
 * into their next stage. The waiting list comes into being with reset or the first add, and the
 * queries and removals accept that it does not exist yet. getBombListByBack leaves that list
 * alone: it reads the board's pending bombs and fills a new list, handling a linked pair through
 * the record that carries its partner. getPairBombByList makes such links, and addPairEndBomb
 * calls it while two PACKING candies are both at count 1.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombWait.h"

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace bt = GameConstants::BombType;
namespace et = GameConstants::BombEndType;
namespace st = GameConstants::SpecCandyType;

namespace {
bool dataIsBomb(const BeanBombInfo& bomb) {
    return bomb.data && bomb.data->bomb;
}

// Subtracts as unsigned, larger minus smaller, because the signed difference of two far apart
// values could overflow. For 3 and 5 the result is 2 in either order.
uint64_t distance(int64_t a, int64_t b) {
    return a > b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                 : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
}
}  // namespace

void LogicBombWait::addWaitBombList(const BoardPosPtr& cell) {
    if (!cell) return;
    if (!candyBombList_) reset();
    const CandySlice* row = board_.candy.getRowList(cell->row);
    if (!row) return;
    auto it = row->find(cell->column);
    if (it == row->end() || !it->second) return;
    const std::string key = cellKey(cell->row, cell->column);
    // The first record for a cell stays; a second add neither replaces it nor resets its state.
    if (candyBombList_->count(key)) return;
    // The candy's subtype at the time of the add decides the kind of bomb. A later change of the
    // candy on the board does not alter the waiting record.
    switch (it->second->subtype) {
        case st::PACKING:
            LogicBombList::addPkgBombShow(candyBombList_, cell);
            break;
        case st::HORIZONTAL_STRIPE:
            LogicBombList::addHorBomb(candyBombList_, cell);
            break;
        case st::VERTICAL_STRIPE:
            LogicBombList::addVerBomb(candyBombList_, cell);
            break;
        case st::RAY:
            LogicBombList::addRayNorBomb(candyBombList_, cell);
            break;
        default:
            LogicBombList::addNorBomb(candyBombList_, cell);
            break;
    }
}

bool LogicBombWait::isWaitBombExist(int64_t row, int64_t column) const {
    if (!candyBombList_) return false;
    const std::string key = cellKey(row, column);
    if (!candyBombList_->count(key)) return false;
    debug_log("存在对象在待爆炸数组中 row = %d; column = %d; key = %s", row, column, key);
    return true;
}

bool LogicBombWait::waitBombListEmpty() const {
    return !candyBombList_ || candyBombList_->empty();
}

// Without a waiting list both maps are empty, not null. Adding to or erasing from them leaves the
// waiting list as it is, but a change to a record shows up there too.
std::pair<BombListPtr, BombListPtr> LogicBombWait::getWaitBombList() const {
    auto all = std::make_shared<BombList>();
    auto rays = std::make_shared<BombList>();
    if (candyBombList_)
        for (const auto& [key, bomb] : *candyBombList_) {
            (*all)[key] = bomb;
            if (bomb && bomb->bombType == bt::RAY) (*rays)[key] = bomb;
        }
    return {all, rays};
}

// The search goes by the record's own position, not by its key, and stops at the first match. A
// record already stored under the end cell's key is replaced.
void LogicBombWait::changeWaitBombPos(const BoardPosPtr& start, const BoardPosPtr& end) {
    if (!start || !end || !candyBombList_) return;
    for (auto it = candyBombList_->begin(); it != candyBombList_->end(); ++it) {
        // This copy of the pointer keeps the record alive across the erase below.
        BeanBombInfoPtr bomb = it->second;
        if (!bomb || !sameCell(bomb->pos, start)) continue;
        bomb->pos = end;
        // Erasing before inserting also works when start and end are the same cell; the other way
        // round the record would be lost. The erase makes the iterator invalid, so the loop must
        // be left right after the insert.
        candyBombList_->erase(it);
        (*candyBombList_)[cellKey(end->row, end->column)] = bomb;
        return;
    }
}

// Only a bomb that ends with CLEAR has an effect. Records are matched by position, so one stored
// under another key is removed as well.
void LogicBombWait::clearWaitBombByBomb(const BeanBombInfoPtr& bomb) {
    if (!bomb || !bomb->pos || bomb->bombEndType != et::CLEAR || !candyBombList_) return;
    std::erase_if(*candyBombList_,
                  [&](const auto& entry) { return entry.second && sameCell(entry.second->pos, bomb->pos); });
}

void LogicBombWait::clearWaitBombList() {
    if (!candyBombList_) return;
    // Empty entries go too, so afterwards each remaining entry has a record that ends with SHOW.
    std::erase_if(*candyBombList_,
                  [](const auto& entry) { return !entry.second || entry.second->bombEndType != et::SHOW; });
}

// Returns a new list, or null when no record called for an after-effect or none was produced. The
// order of the branches matters: a linked record is treated as a pair before its own PKG or
// PKG_END stage is looked at.
BombListPtr LogicBombWait::getBombListByBack() {
    board_.candy.clearBomb();
    BombListPtr pending = board_.candy.getBombList();
    if (!pending) return nullptr;
    auto result = std::make_shared<BombList>();
    PosListPtr genCells;
    bool handled = false;
    for (const auto& [key, bomb] : *pending) {
        if (!bomb) continue;
        // Taken before the ignore test, so an ignored record can still supply the birth cells. The
        // first list found is used for the whole pass.
        if (!genCells && bomb->genCandyList) genCells = bomb->genCandyList;
        // The second half of a pair carries this mark. Its partner's record handles both cells,
        // and without the skip the second cell would be handled twice.
        if (bomb->data && bomb->data->ignore) continue;
        if (bomb->bombType == bt::BOMB_BEGIN && dataIsBomb(*bomb)) {
            addPairBomb(result, bomb, bomb->data->bomb);
            handled = true;
        } else if (bomb->bombType == bt::BOMB_BEGIN) {
            area_.addBombByPos(result, bomb->pos, bomb);
            handled = true;
        } else if (bomb->bombType == bt::BOMB_END) {
            // the after-effect itself sets off nothing
        } else if (dataIsBomb(*bomb)) {
            addPairEndBomb(result, bomb, bomb->data->bomb);
            handled = true;
        } else if (bomb->bombType == bt::PKG) {
            LogicBombList::addPkgBomb1EndShow(result, bomb->pos);
            handled = true;
        } else if (bomb->bombType == bt::PKG_END) {
            LogicBombList::addPkgBomb2End(result, bomb->pos);
            handled = true;
        }
    }
    if (!handled || result->empty()) return nullptr;
    LogicBombList::delBombFromGenList(result, genCells);
    return result;
}

void LogicBombWait::addPairBomb(const BombListPtr&, const BeanBombInfoPtr&, const BeanBombInfoPtr&) {}

// Two PACKING candies that have both counted 1 get their first stage and stay linked for the next
// pass. With counts of 1 and 2, or 2 and 2, both go to the second stage. If either cell no longer
// holds a PACKING candy, each cell that still has a candy gets the second stage by itself.
void LogicBombWait::addPairEndBomb(const BombListPtr& list, const BeanBombInfoPtr& bomb,
                                   const BeanBombInfoPtr& partner) const {
    if (!list || !bomb || !partner || !bomb->pos || !partner->pos) return;
    auto candy = board_.candy._getCandy(bomb->pos->row, bomb->pos->column);
    auto other = board_.candy._getCandy(partner->pos->row, partner->pos->column);
    if (candy && other && candy->subtype == st::PACKING && other->subtype == st::PACKING) {
        if (bomb->bombTime == 1 && partner->bombTime == 1) {
            // Each bomb gets a list of its own because getPairBombByList links the first record of
            // one list to the first record of the other.
            auto one = std::make_shared<BombList>();
            auto two = std::make_shared<BombList>();
            LogicBombList::addPkgBomb1EndShow(one, bomb->pos);
            LogicBombList::addPkgBomb1EndShow(two, partner->pos);
            LogicBombList::joinBombList(list, getPairBombByList(one, two));
        } else {
            LogicBombList::addPkgBomb2End(list, bomb->pos);
            LogicBombList::addPkgBomb2End(list, partner->pos);
        }
        return;
    }
    if (candy) LogicBombList::addPkgBomb2End(list, bomb->pos);
    if (other) LogicBombList::addPkgBomb2End(list, partner->pos);
}

// Changes the records themselves: earlier data on either one is replaced. The link runs one way,
// from a to b, and only these two records enter the returned map.
BombListPtr LogicBombWait::getPairBombByList(const BombListPtr& first, const BombListPtr& second) {
    if (!first || !second || first->empty() || second->empty()) return nullptr;
    BeanBombInfoPtr a = first->begin()->second;
    BeanBombInfoPtr b = second->begin()->second;
    if (!a || !b || !a->pos || !b->pos) return nullptr;
    a->data = std::make_shared<BeanBombData>();
    a->data->bomb = b;
    b->data = std::make_shared<BeanBombData>();
    b->data->ignore = true;
    auto pair = std::make_shared<BombList>();
    (*pair)[cellKey(a->pos->row, a->pos->column)] = a;
    (*pair)[cellKey(b->pos->row, b->pos->column)] = b;
    return pair;
}

// A list of any other size gives two null records, which callers must test for, as
// checkSideByBombList does.
std::pair<BeanBombInfoPtr, BeanBombInfoPtr> LogicBombWait::getPairBomb(const BombListPtr& list) {
    if (!list || list->size() != 2) return {};
    auto it = list->begin();
    BeanBombInfoPtr a = it->second;
    BeanBombInfoPtr b = (++it)->second;
    return {a, b};
}

bool LogicBombWait::checkSideByBombList(const BombListPtr& list) {
    auto [a, b] = getPairBomb(list);
    if (!a || !b || !a->pos || !b->pos) return false;
    return distance(a->pos->row, b->pos->row) == 1 || distance(a->pos->column, b->pos->column) == 1;
}

}  // namespace zarvoroot
