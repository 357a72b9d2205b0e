/*
 * Finds runs by sliding three-cell windows along a cell's row and column, and picks the special
 * candy from how many cells each direction joined. checkBomb only reads the board, while bear
 * changes it, so checkSwapBomb and getBombListByDrop finish their run checks before the first
 * birth. A birth cell leaves the bomb list and goes into a separate list, which is attached to the
 * result at the end. The swap pass bears what its two cells offer; the fall pass first lets
 * candidates compete for cells through getVaildSpecialCandy.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombRun.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"

namespace zarvoroot {

namespace bt = GameConstants::BombType;
namespace st = GameConstants::SpecCandyType;
namespace ct = GameConstants::candytype;

// Null means that an argument was missing; an empty list means that the windows were tested and
// held no run.
BombListPtr LogicBombRun::checkLoopListBomb(std::optional<int64_t> first, std::optional<int64_t> last,
                                            const CandySlice* slice, std::optional<int64_t> length) const {
    if (!first || !last || !slice || !length) return nullptr;
    BombListPtr list = runsOf(first, last, slice, length);
    return list ? list : std::make_shared<BombList>();
}

BombListPtr LogicBombRun::runsOf(std::optional<int64_t> first, std::optional<int64_t> last,
                                 const CandySlice* slice, std::optional<int64_t> length) {
    if (!first || !last || !slice || !length) return nullptr;
    BombListPtr list;
    for (int64_t start = *first; start <= *last; ++start) {
        BombListPtr run = LogicBombList::checkListBomb(slice, start, length, true);
        if (!run) continue;
        if (!list) list = std::make_shared<BombList>();
        // A long run turns up in several overlapping windows: with length 2, cells 3 to 6 of one
        // colour are found from starts 3 and 4. The records are keyed by cell, so the joined list
        // has 4 entries, and its size can serve as the length of the run.
        LogicBombList::joinBombList(list, run);
    }
    return list;
}

BombCheck LogicBombRun::checkBomb(std::optional<int64_t> row, std::optional<int64_t> column) const {
    if (!row || !column || *row < 1 || *row > board_.maxRow || *column < 1 || *column > board_.maxCol)
        return {};
    const int64_t r = *row;
    const int64_t c = *column;
    // Starting no earlier than c - 2 makes each window contain the cell itself. For c = 5 the
    // starts are 3, 4 and 5, which reach cells 3 to 7, so a direction counts 5 cells at most. Near
    // the edge the first start is held at 1.
    BombListPtr rowList = runsOf(std::max<int64_t>(c - 2, 1), c, board_.candy.getRowList(r), 2);
    CandySlicePtr columnSlice = board_.candy.getColList(c);
    BombListPtr columnList = runsOf(std::max<int64_t>(r - 2, 1), r, columnSlice.get(), 2);
    int64_t rowCount = rowList ? static_cast<int64_t>(rowList->size()) : 0;
    int64_t columnCount = columnList ? static_cast<int64_t>(columnList->size()) : 0;
    if (rowCount == 0 && columnCount == 0) return {};

    BombCheck check;
    check.list = std::make_shared<BombList>();
    LogicBombList::joinBombList(check.list, rowList);
    LogicBombList::joinBombList(check.list, columnList);

    int64_t kind = getGenSpecTypeByBomb(rowCount, columnCount);
    if (kind == st::NORMAL) return check;
    // A RAY is born with the undefined type; the other kinds keep the type of the candy they
    // replace.
    auto colourFor = [kind](const BeanCandyInfo& candy) -> int64_t {
        return kind == st::RAY ? int64_t{ct::CANDY_TYPE_UNDEFINE} : candy.type;
    };
    auto given = board_.candy._getCandy(r, c);
    BoardPosPtr birthCell;
    int64_t colour = 0;
    // The checked cell is preferred, so the special appears where the candy moved or landed. If
    // that cell already holds a special, the first ordinary candy of the runs is used, so that a
    // birth does not overwrite a special. With no ordinary candy the runs are returned without a
    // candidate.
    if (given && given->subtype == st::NORMAL) {
        birthCell = makePos(r, c);
        colour = colourFor(*given);
    } else {
        for (const auto& [key, bomb] : *check.list) {
            auto candy = board_.candy._getCandy(bomb->pos->row, bomb->pos->column);
            if (candy && candy->subtype == st::NORMAL) {
                birthCell = makePos(candy->row, candy->column);
                colour = colourFor(*candy);
                break;
            }
        }
    }
    if (!birthCell) return check;
    // The positions of both directions are copied here. getVaildSpecialCandy compares them to see
    // whether two candidates share a cell, and the copy stays whole when bear erases from the bomb
    // list.
    auto posList = std::make_shared<PosList>();
    for (const auto& [key, bomb] : *check.list) posList->push_back(bomb->pos);
    check.candidate = std::make_shared<BeanSpecialCandyShowInfo>(colour, kind, birthCell, posList);
    return check;
}

// The longer direction decides. A row of 4 alone gives VERTICAL_STRIPE and a column of 4 alone
// HORIZONTAL_STRIPE; 4 with 3 gives PACKING; 5 with 3 gives RAY, because 5 is tested first. A
// single run of 3 makes nothing.
int64_t LogicBombRun::getGenSpecTypeByBomb(std::optional<int64_t> rowCount,
                                           std::optional<int64_t> columnCount) {
    if (!rowCount || !columnCount) return st::NORMAL;
    const int64_t r = *rowCount;
    const int64_t c = *columnCount;
    if (r > c) {
        if (r >= 5) return st::RAY;
        if (r >= 4) return c >= 3 ? st::PACKING : st::VERTICAL_STRIPE;
        return st::NORMAL;
    }
    if (r < c) {
        if (c >= 5) return st::RAY;
        if (c >= 4) return r >= 3 ? st::PACKING : st::HORIZONTAL_STRIPE;
        return st::NORMAL;
    }
    // Two crossing runs of 3 end here. Counts of 0 and 0 would too, which is why checkBomb returns
    // early when neither direction has a run.
    return st::PACKING;
}

void LogicBombRun::bear(const BeanSpecialCandyShowInfo& candidate, BombList& list, PosList& born) {
    const BoardPosPtr& cell = candidate.pos;
    if (!cell) return;
    if (board_.controller) board_.controller->genSpecCandy(cell, candidate.type, candidate.subtype);
    board_.candy.setCandyByType(candidate.type, candidate.subtype, cell->row, cell->column);
    // The new candy must outlast the run that made it, so its cell may not stay among the bombs.
    // The runs have to be joined into the list before this call, or the cell would come back.
    list.erase(cellKey(cell->row, cell->column));
    born.push_back(cell);
}

BombListPtr LogicBombRun::checkSwapBomb(const BoardPosPtr& first, const BoardPosPtr& second) {
    if (!first || !second) return nullptr;
    // Both cells are checked on the unchanged board: a birth rewrites a cell's type and subtype
    // and could alter the result of the other check.
    BombCheck one = checkBomb(first->row, first->column);
    BombCheck two = checkBomb(second->row, second->column);
    if (!one.list && !two.list) return nullptr;
    BombListPtr result;
    if (!two.list) {
        result = one.list;
    } else if (!one.list) {
        result = two.list;
    } else {
        result = std::make_shared<BombList>();
        LogicBombList::joinBombList(result, one.list);
        LogicBombList::joinBombList(result, two.list);
    }
    auto born = std::make_shared<PosList>();
    for (const auto* candidate : {one.candidate.get(), two.candidate.get()})
        if (candidate) bear(*candidate, *result, *born);
    if (!born->empty()) LogicBombList::attachGenCandyList(result, born);
    return result;
}

// Works in place: the returned maps are the ones passed in, unless those were null. A survivor's
// cells count as taken at once, so of two overlapping candidates in one map the one with the
// earlier key wins.
std::pair<CellMapPtr, CandidateMapPtr> LogicBombRun::getVaildSpecialCandy(CellMapPtr taken,
                                                                          CandidateMapPtr candidates) {
    if (!taken) taken = std::make_shared<CellMap>();
    if (!candidates) return {taken, std::make_shared<CandidateMap>()};
    for (auto it = candidates->begin(); it != candidates->end();) {
        const BeanSpecialCandyShowInfoPtr& candidate = it->second;
        bool blocked = !candidate || !candidate->posList;
        if (!blocked)
            for (const auto& pos : *candidate->posList)
                if (pos && taken->count(cellKey(pos->row, pos->column))) {
                    blocked = true;
                    break;
                }
        if (blocked) {
            it = candidates->erase(it);
            continue;
        }
        for (const auto& pos : *candidate->posList)
            if (pos) (*taken)[cellKey(pos->row, pos->column)] = pos;
        ++it;
    }
    return {taken, candidates};
}

BombListPtr LogicBombRun::getBombListByDrop(const CandyMoveList* landed) {
    BombListPtr pending = board_.candy.getBombList();
    if (!pending) pending = std::make_shared<BombList>();
    // Counts rise before the new runs are joined below, so a bomb first found in this pass does
    // not count this fall.
    if (landed)
        for (auto& [key, bomb] : *pending) ++bomb->bombTime;

    // Candidates by kind, in the order their births take priority.
    const int64_t kinds[] = {st::RAY, st::PACKING, st::VERTICAL_STRIPE, st::HORIZONTAL_STRIPE};
    std::map<int64_t, CandidateMapPtr> candidates;
    for (int64_t kind : kinds) candidates[kind] = std::make_shared<CandidateMap>();
    if (landed)
        for (const auto& move : *landed) {
            if (!move || !move->targetPos) continue;
            BombCheck check = checkBomb(move->targetPos->row, move->targetPos->column);
            // The runs are joined whether or not their special survives; a losing candidate's
            // cells still explode, only without a birth.
            LogicBombList::joinBombList(pending, check.list);
            if (check.candidate && candidates.count(check.candidate->subtype)) {
                const BoardPos& cell = *check.candidate->pos;
                (*candidates[check.candidate->subtype])[cellKey(cell.row, cell.column)] = check.candidate;
            }
        }

    CellMapPtr taken;
    auto born = std::make_shared<PosList>();
    // The taken cells carry over from kind to kind, so a stronger special blocks a weaker one. In
    // a row run over cells 3 to 7, a candy landed at 5 sees 5 cells and offers a RAY, while one
    // landed at 4 sees only 3 to 6 and offers a stripe. The RAY takes all five cells first, and
    // the stripe is dropped.
    for (int64_t kind : kinds) {
        auto [grown, survivors] = getVaildSpecialCandy(taken, candidates[kind]);
        taken = grown;
        for (const auto& [key, candidate] : *survivors) bear(*candidate, *pending, *born);
    }
    if (pending->empty()) return nullptr;

    auto result = std::make_shared<BombList>();
    for (const auto& [key, bomb] : *pending) {
        if (!bomb || !bomb->pos) continue;
        if (bomb->data && bomb->data->ignore) continue;
        if (bomb->bombType == bt::NORMAL) {
            (*result)[key] = bomb;
            continue;
        }
        // Other kinds are not passed on as they stand: the bomb is built again from the candy now
        // on the cell, and a record whose cell has no candy drops out.
        if (auto candy = board_.candy._getCandy(bomb->pos->row, bomb->pos->column))
            LogicBombList::addBeginBombByCandy(result, candy);
    }
    if (result->empty()) return nullptr;
    if (!born->empty()) LogicBombList::attachGenCandyList(result, born);
    return result;
}

}  // namespace zarvoroot
