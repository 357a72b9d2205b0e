#include "zarvoroot/Pralix/Script/GameLogic/LogicGravity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;

// A diagonal slide: one row down and one column aside.
constexpr double kSlideStep = 1.414;
constexpr double kSideStep = 0.414;
// Every iteration carries out a fall that the plan made, so a drop ends long before this; the bound
// only guards against a level whose candy records can be planned but never moved.
constexpr int kMaxDropIterations = 10000;

}  // namespace

BoardPosPtr LogicGravity::cellPos(int64_t row, int64_t column) {
    if (!indexing_ || !CellIndex<BoardPosPtr>::covers(row, column)) return makePos(row, column);
    if (const BoardPosPtr& kept = positions_.at(row, column)) return kept;
    if (!positionBlock_) positionBlock_ = std::make_shared<PositionBlock>();
    BoardPos& slot = (*positionBlock_)[static_cast<size_t>(row * CellIndex<BoardPosPtr>::kSide + column)];
    slot = BoardPos(row, column);
    // The position shares the block's ownership: it lives as long as any holder of a cell of the block.
    BoardPosPtr pos(positionBlock_, &slot);
    positions_.set(row, column, pos);
    return pos;
}

bool LogicGravity::storedStoneOrRope(int64_t row, int64_t column) const {
    return c_.logicBarr.isHadBarrier(row, column, gc::BarrierType::STONE) ||
           c_.logicBarr.isHadBarrier(row, column, gc::BarrierType::ROPE);
}

bool LogicGravity::storedRope(int64_t row, int64_t column) const {
    return c_.logicBarr.isHadBarrier(row, column, gc::BarrierType::ROPE);
}

bool LogicGravity::storedSolidNone(int64_t row, int64_t column) const {
    return c_.logicBoard.getSubBoardType(row, column) == gc::gridtype::SOLID_NONE;
}

bool LogicGravity::storedPlayable(int64_t row, int64_t column) const {
    return c_.logicBoard.isGridValid(row, column);
}

// Defined inline: only this file calls it.
inline bool LogicGravity::isFree(int64_t row, int64_t column) const {
    const CellKind* kind = cellKind(row, column);
    const bool invalid = kind ? kind->gridInvalid : c_.isGridInvalid(row, column);
    return !invalid && !c_.logicCandy.hasCandy(row, column);
}

bool LogicGravity::canAddCandy(int64_t row, int64_t column) const {
    return isFree(row, column);
}

void LogicGravity::takeCellKinds() {
    kindsTaken_ = false;
    // The barrier test writes debug output on every call, which a table would leave out.
    if (debugLogOn()) return;
    for (int64_t r = 0; r < CellIndex<CellKind>::kSide; ++r)
        for (int64_t c = 0; c < CellIndex<CellKind>::kSide; ++c) {
            CellKind kind;
            kind.stoneOrRope = isStoneOrRope(r, c);
            kind.rope = isRope(r, c);
            kind.solidNone = isSolidNone(r, c);
            kind.playable = isPlayable(r, c);
            kind.gridInvalid = c_.isGridInvalid(r, c);
            kinds_.set(r, c, kind);
        }
    kindsTaken_ = true;
}

void LogicGravity::startCandyDrop() {
    c_.playAni = true;
    delAllMoveInfo();
    c_.newCreateCandyInfos.clear();
    double totalStep = 0;
    // The records stand in moves_ once a step has run.
    bool planned = false;
    moves_.clear();
    // The last drop's block of positions serves again once none of them is held any more.
    if (positionBlock_.use_count() > 1) positionBlock_.reset();
    takeCellKinds();
    indexing_ = true;
    for (int iteration = 0;; ++iteration) {
        if (iteration == kMaxDropIterations) {
            ERROR("startCandyDrop: the fall does not settle; it stops after " +
                  std::to_string(kMaxDropIterations) + " steps");
            break;
        }
        getCurrentGameInfo(survey_);
        DropEvent next = getMinTotalDropStep(planned ? &moves_ : nullptr, totalStep, survey_);
        if (next.step > totalStep) totalStep = next.step;
        // A step that does not run drops the records made so far.
        if (!dropCandyStep(moves_, next.step)) {
            planned = false;
            moves_.clear();
        } else {
            planned = true;
        }
        if (!next.goesOn) break;
    }
    kindsTaken_ = false;
    indexing_ = false;
    positions_.clear();

    if (planned) {
        c_.candyMoveInfoList = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>();
        size_t count = 0;
        for (int64_t r = 0; r < CandyMoveMap::kSide; ++r)
            for (int64_t c = 0; c < CandyMoveMap::kSide; ++c) count += moves_.at(r, c) ? 1 : 0;
        c_.candyMoveInfoList->reserve(count);
        for (int64_t r = 0; r < CandyMoveMap::kSide; ++r)
            for (int64_t c = 0; c < CandyMoveMap::kSide; ++c)
                if (BeanCandyMoveInfoPtr record = moves_.take(r, c))
                    c_.candyMoveInfoList->push_back(std::move(record));
        startDropAnimation();
    }
    if (!c_.logicOp.isOpListEmpty(gc::LogicOpType::DROP)) return;

    // Nothing fell: the move still ends with the quiet-board check, which reshuffles a board without
    // moves.
    c_.playAni = false;
    if (!c_.getCanMove()) GAME_LOG("startCandyDrop 没有可移动的糖果的，需要刷新界面");
    c_.checkGameOver();
}

DropSurvey LogicGravity::getCurrentGameInfo() const {
    DropSurvey survey;
    getCurrentGameInfo(survey);
    return survey;
}

void LogicGravity::getCurrentGameInfo(DropSurvey& survey) const {
    // The lists of another survey are emptied and keep their room.
    const size_t columns = static_cast<size_t>(std::max<int64_t>(c_.column, 0));
    for (ColumnRows* rows : {&survey.empty, &survey.candy, &survey.blocked}) {
        rows->resize(columns + 1);
        for (auto& list : *rows) list.clear();
    }
    for (int64_t c = 1; c <= c_.column; ++c) {
        const size_t at = static_cast<size_t>(c);
        for (int64_t r = 1; r <= c_.row; ++r) {
            if (isStoneOrRope(r, c)) {
                survey.blocked[at].push_back(r);
                continue;
            }
            if (!isPlayable(r, c)) continue;
            if (c_.logicCandy.hasCandy(r, c))
                survey.candy[at].push_back(r);
            else
                survey.empty[at].push_back(r);
        }
    }
}

DropEvent LogicGravity::getMinTotalDropStep(const CandyMoveMap* moves, double totalStep,
                                            const DropSurvey& survey) const {
    double next = totalStep;
    bool goesOn = false;
    for (size_t column = 1; column < survey.candy.size(); ++column) {
        const int64_t c = static_cast<int64_t>(column);
        for (int64_t r : survey.candy[column]) {
            // A record of no real candy never moves; planning its fall would plan forever.
            const BeanCandyInfo* candy = c_.logicCandy.boardCandy(r, c);
            if (!candy || !candy->isValid()) continue;
            double stop = getStopStepByPos(r, c, moves);
            if (!(stop > 0)) continue;
            goesOn = true;
            const BeanCandyMoveInfo* record = recordIn(moves, r, c);
            double at = stop + (record ? record->step : 0);
            if (next == totalStep || at < next) next = at;
        }
    }
    for (size_t column = 1; column < survey.empty.size(); ++column) {
        const int64_t c = static_cast<int64_t>(column);
        const std::vector<int64_t>& rows = survey.empty[column];
        if (rows.empty()) continue;
        int64_t top = rows.front();
        bool open = true;
        for (int64_t r = 1; r < top && open; ++r) {
            const BeanCandyInfo* candy = c_.logicCandy.boardCandy(r, c);
            // A record of no real candy on a playable cell above never falls and keeps the column's
            // spawn cell taken: nothing can refill this column.
            if ((candy && (candy->isValid() || isPlayable(r, c))) || isStoneOrRope(r, c) || isSolidNone(r, c))
                open = false;
        }
        if (!open) continue;
        if (totalStep + static_cast<double>(top) < next || next == totalStep) {
            next += static_cast<double>(top);
            goesOn = true;
            if (top == 1) break;
        }
    }
    if (next - totalStep > kSlideStep) {
        next = totalStep + 1;
        goesOn = true;
    }
    return {goesOn, next};
}

double LogicGravity::getStopStepByPos(int64_t row, int64_t column, const CandyMoveMap* moves) const {
    const int64_t rows = c_.row;
    if (row + 1 > rows) return 0;
    if (isPlayable(row + 1, column)) {
        if (c_.logicCandy.hasCandy(row + 1, column) || isStoneOrRope(row + 1, column))
            return isSlantDrop(row, column, moves) ? kSlideStep : 0;
        return 1 + getStopStepByPos(row + 1, column, moves);
    }
    if (isSolidNone(row + 1, column)) return isSlantDrop(row, column, moves) ? kSlideStep : 0;

    // Below is a cell that candies fall through: find the free cells beyond it.
    bool reachable = false;
    int64_t n = row + 2;
    for (; n <= rows + 1; ++n) {
        if (n <= rows && isPlayable(n, column)) {
            if (isStoneOrRope(n, column) || c_.logicCandy.hasCandy(n, column)) break;
            reachable = true;
            continue;
        }
        if (n <= rows && isSolidNone(n, column)) break;
    }
    if (!reachable) return 0;
    return static_cast<double>(std::min(n, rows + 1) - 1 - row);
}

bool LogicGravity::isSlantDrop(int64_t row, int64_t column, const CandyMoveMap* moves) const {
    // Every slide ends in a free cell below a side: with the table taken, where neither is free the
    // other tests, which only read it, need not run. (The stores' tests may write debug output.)
    if (kindsTaken_) {
        const auto freeBelow = [&](int64_t side) {
            return side >= 1 && side <= c_.column && isFree(row + 1, side);
        };
        if (!freeBelow(column - 1) && !freeBelow(column + 1)) return false;
    }
    const BeanCandyMoveInfo* record = recordIn(moves, row, column);
    for (int64_t side : {column - 1, column + 1}) {
        if (side < 1 || side > c_.column) continue;
        if (isPlayable(row, side)) {
            bool slid = record && record->isHadSlant();
            if ((slid || isStoneOrRope(row, side)) && isFree(row + 1, side)) return true;
        } else if (isSolidNone(row, side)) {
            if (isFree(row + 1, side)) return true;
        }
    }
    return false;
}

bool LogicGravity::dropCandyStep(CandyMoveMap& moves, std::optional<double> step) {
    if (!step || !(*step > 0)) return false;
    CandyMoveMap* const map = &moves;

    for (int64_t c = 1; c <= c_.column; ++c) {
        for (int64_t r = c_.row; r >= 1; --r) {
            // dropTarget moves no cell without a real candy: the cheapest test goes first.
            const BeanCandyInfo* standing = c_.logicCandy.boardCandy(r, c);
            if (!standing || !standing->isValid() || isRope(r, c)) continue;
            const BeanCandyMoveInfo* planned = recordIn(map, r, c);
            double budget = *step - (planned ? planned->step : 0);
            if (!(budget > 0)) continue;
            const Cell reached = dropTarget(r, c, budget, map);
            if (reached.row == r && reached.column == c) continue;
            auto candy = c_.logicCandy._getCandy(r, c);
            if (!candy) continue;
            auto target = cellPos(reached.row, reached.column);
            if (planned) {
                // The record moves to the target cell.
                BeanCandyMoveInfoPtr record = map->take(r, c);
                record->addTraceList(cellPos(r, c), target);
                map->set(target->row, target->column, std::move(record));
            } else {
                map->set(
                    target->row, target->column,
                    std::make_shared<BeanCandyMoveInfo>(cellPos(r, c), target, candy->type, candy->subtype));
            }
            candy->setPos(target->row, target->column);
            c_.logicCandy.moveCandy(r, c, target->row, target->column);
        }
    }

    // The spawn cell of a column is its first playable cell from the top, unless a hole lies above it.
    // Columns without a spawn cell keep 0.
    std::vector<int64_t>& spawnRow = spawnRows_;
    spawnRow.assign(static_cast<size_t>(std::max<int64_t>(c_.column, 0) + 1), 0);
    for (int64_t c = 1; c <= c_.column; ++c)
        for (int64_t r = 1; r <= c_.row; ++r) {
            if (isSolidNone(r, c)) break;
            if (isPlayable(r, c)) {
                spawnRow[static_cast<size_t>(c)] = r;
                break;
            }
        }
    for (int64_t r = 1; r <= c_.row; ++r)
        for (int64_t c = 1; c <= c_.column; ++c) {
            if (spawnRow[static_cast<size_t>(c)] != r || !isFree(r, c)) continue;
            int64_t& created = c_.newCreateCandyInfos[c];
            auto candy = createNewCandy(r, c);
            if (!candy) continue;
            auto target = cellPos(r, c);
            map->set(r, c,
                     std::make_shared<BeanCandyMoveInfo>(cellPos(-created, c), target, candy->type,
                                                         candy->subtype));
            c_.logicCandy.setCandy(r, c, candy);
            ++created;
        }
    return true;
}

BoardPosPtr LogicGravity::signalCandyDropStep(int64_t row, int64_t column, double budget,
                                              const CandyMoveMap* moves) const {
    const Cell target = dropTarget(row, column, budget, moves);
    return makePos(target.row, target.column);
}

LogicGravity::Cell LogicGravity::dropTarget(int64_t row, int64_t column, double budget,
                                            const CandyMoveMap* moves) const {
    const Cell same{row, column};
    if (row < 1 || row > c_.row || column < 1 || column > c_.column) return same;
    const BeanCandyInfo* candy = c_.logicCandy.boardCandy(row, column);
    if (!candy || !candy->isValid()) return same;

    int64_t reached = row;
    if (sameNumberText(budget, 1)) {
        if (isPlayable(row + 1, column) && isFree(row + 1, column)) reached = row + 1;
    } else {
        const double limit = static_cast<double>(row) + budget;
        for (int64_t n = row + 1; static_cast<double>(n) <= limit && n <= c_.row; ++n) {
            // The tests below, from one read of the table where it is taken.
            if (const CellKind* kind = cellKind(n, column)) {
                if (kind->stoneOrRope || kind->solidNone) break;
                if (kind->playable && !kind->gridInvalid && !c_.logicCandy.hasCandy(n, column)) reached = n;
                continue;
            }
            if (isStoneOrRope(n, column) || isSolidNone(n, column)) break;
            if (isPlayable(n, column) && isFree(n, column)) reached = n;
        }
    }

    const double reachedAt = static_cast<double>(reached);
    const double end = static_cast<double>(row) + budget;
    // The same tests in their cheapest order: most budgets are whole rows.
    if (sameNumberText(budget - std::floor(budget), kSideStep) && !sameNumberText(reachedAt, end) &&
        !sameNumberText(reachedAt, end - kSideStep)) {
        const BeanCandyMoveInfo* record = recordIn(moves, row, column);
        bool slid = record && record->isHadSlant();
        for (int64_t side : {column - 1, column + 1}) {
            bool offBoard = side < 1 || side > c_.column;
            bool allows = offBoard || isStoneOrRope(reached, side) || slid || isSolidNone(reached, side);
            if (allows && isFree(reached + 1, side)) return {reached + 1, side};
        }
    }
    return {reached, column};
}

int64_t LogicGravity::drawRefillColour() {
    int64_t colour = c_.beanRand.getRand(1, c_.candyNumber);
    auto& last = c_.candyRandList;
    if (last.size() >= 2 && last[last.size() - 2] == last.back() && last.back() == colour)
        colour = colour + 1 > c_.candyNumber ? 1 : colour + 1;
    last.push_back(colour);
    if (last.size() > 2) last.erase(last.begin(), last.end() - 2);
    return colour;
}

BeanCandyInfoPtr LogicGravity::createNewCandy(int64_t row, int64_t column) {
    int64_t type = gc::candytype::CANDY_TYPE_UNDEFINE;
    if (c_.showCollectCandy) {
        type = c_.winCondition.getNextCollectCandyType(c_.beanRand.getRand(0, 3));
        c_.showCollectCandy = false;
    }
    // No collect type is short on the board any more: the cell gets a colour instead of an empty mark.
    if (type == gc::candytype::CANDY_TYPE_UNDEFINE) type = drawRefillColour();
    return c_.logicCandy.createCandyObj(type, gc::SpecCandyType::NORMAL, row, column);
}

void LogicGravity::startDropAnimation() {
    if (!c_.candyMoveInfoList) return;
    auto& records = *c_.candyMoveInfoList;
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->startPos->row > b->startPos->row; });
    for (const auto& record : records) {
        c_.gameViewCandyDropTraceOp(record->traceList, record->startPos, record->targetPos, record->type,
                                    record->subtype);
        c_.logicOp.addOpByObj(record->targetPos, gc::LogicOpType::DROP);
        if (!c_.candyDropInfos) {
            c_.candyDropInfos = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>();
            c_.candyDropInfos->reserve(records.size());
        }
        c_.candyDropInfos->push_back(record);
    }
}

void LogicGravity::delAllMoveInfo() {
    c_.candyMoveInfoList.reset();
}

void LogicGravity::delEmptyPos(const BoardPosPtr& pos) {
    if (!c_.emptyPosList || !pos) return;
    bool left = false;
    for (auto& [column, cells] : *c_.emptyPosList) {
        std::erase_if(cells, [&](const BoardPosPtr& p) { return sameCell(p, pos); });
        left = left || !cells.empty();
    }
    if (!left) c_.emptyPosList.reset();
}

}  // namespace zarvoroot
