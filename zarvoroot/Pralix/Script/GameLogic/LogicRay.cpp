#include "zarvoroot/Pralix/Script/GameLogic/LogicRay.h"

#include <utility>
#include <vector>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

namespace zarvoroot {

namespace {
namespace gc = GameConstants;
namespace op = GameConstants::LogicOpType;
}  // namespace

int64_t LogicRay::getRandCandyType() {
    return c_.beanRand.getRand(1, c_.candyNumber);
}

void LogicRay::showRayShowFinish(const BeanBombInfoPtr& bombInfo) {
    if (!bombInfo || !bombInfo->pos) return;
    if (!bombInfo->data) {
        bombInfo->data = std::make_shared<BeanBombData>();
        bombInfo->data->type = getRandCandyType();
        bombInfo->data->subtype = gc::SpecCandyType::NORMAL;
    }
    auto targets = std::make_shared<PosList>(c_.logicBomb.getPosListByType(bombInfo->data->type));
    if (targets->empty()) targets->push_back(bombInfo->pos);
    c_.gameViewRayCandyBombOp(bombInfo, targets);
    c_.logicOp.addOpByList(targets, op::SHOW_RAY_ANI);
    raysInFlight_ += static_cast<int64_t>(targets->size());
}

void LogicRay::candyRayFinish(const BeanBombInfoPtr& bombInfo, const BoardPosPtr& pos) {
    c_.logicOp.delOpByPos(pos, op::SHOW_RAY_ANI);
    if (raysInFlight_ > 0) --raysInFlight_;
    if (!bombInfo || !bombInfo->pos) return;
    c_.rayBombList[cellKey(bombInfo->pos->row, bombInfo->pos->column)] = bombInfo;

    // Colour bombs firing at one colour share their target cells, so the ledger's set of targets can
    // empty while rays still fly; the colour bombs end once, with the last ray of all.
    const bool lastRay = raysInFlight_ == 0 && c_.logicOp.isOpListEmpty(op::SHOW_RAY_ANI);
    if (lastRay) {
        std::vector<BeanBombInfoPtr> ended;
        for (const auto& [key, bomb] : c_.rayBombList) ended.push_back(bomb);
        c_.rayBombList.clear();
        for (const auto& bomb : ended) {
            c_.candyBombDidFinish(bomb, nullptr);
            c_.gameViewHideRayShow(bomb->pos);
        }
        c_.playAni = false;
    }

    // A colour bomb with no candy of its colour fires at its own cell and only disappears: its candy
    // is still there while other rays fly, and must not be set off again.
    const bool ownCell = pos && pos->row == bombInfo->pos->row && pos->column == bombInfo->pos->column;
    auto candy = pos && !ownCell ? c_.logicCandy.getCandy(pos->row, pos->column) : nullptr;
    const BeanBombDataPtr& data = bombInfo->data;
    const int64_t becomes = data && data->subtype ? *data->subtype : int64_t{gc::SpecCandyType::NORMAL};
    if (candy && becomes == gc::SpecCandyType::NORMAL) {
        // A target whose explosion is already under way, set off by a blast while the ray flew, ends
        // and scores with that explosion alone.
        if (!c_.logicOp.isOpListExist(pos, op::BOMB)) {
            auto batch = std::make_shared<BombList>();
            LogicBombList::addBeginBombByCandy(batch, candy);
            PreparedBatch prepared = c_.prepareBatch(batch);
            c_.showCandyBomb(batch, prepared.damaged, false);
        }
    } else if (candy) {
        if (candy->subtype == gc::SpecCandyType::NORMAL) {
            const int64_t type = data && data->type ? *data->type : candy->type;
            c_.logicCandy.setCandyByType(type, becomes, pos->row, pos->column);
            c_.genSpecCandy(makePos(pos->row, pos->column), type, becomes, true, true);
            candy = c_.logicCandy.getCandy(pos->row, pos->column);
        }
        c_.successiveTime = 1;
        // The special waits with its own first stage until every birth has ended.
        auto pending = std::make_shared<BombList>();
        LogicBombList::addBeginBombByCandy(pending, candy);
        c_.logicCandy.addBomb(pending);
    }
    if (lastRay) fallIfStalled();
}

void LogicRay::fallIfStalled() {
    if (c_.candybombAni || c_.rayTorayAni || !c_.logicOp.isOpListEmpty(op::BOMB) ||
        !c_.logicOp.isOpListEmpty(op::SHOW_RAY_ANI) || !c_.logicOp.isOpListEmpty(op::GEN_CANDY) ||
        !c_.logicOp.isOpListEmpty(op::DROP))
        return;
    if (c_.logicDebug.debugBombTime()) return;
    c_.startCandyDrop();
}

void LogicRay::RayToRayBombFinish(const BoardPosPtr& pos, int64_t step) {
    if (!pos) return;
    const int64_t d = step - 1;
    auto ring = std::make_shared<BombList>();
    for (int64_t r = pos->row - d; r <= pos->row + d; ++r)
        for (int64_t c = pos->column - d; c <= pos->column + d; ++c) {
            bool onRing =
                r == pos->row - d || r == pos->row + d || c == pos->column - d || c == pos->column + d;
            if (!onRing || r < 1 || r > c_.row || c < 1 || c > c_.column) continue;
            auto candy = c_.logicCandy._getCandy(r, c);
            if (!candy || candy->type >= gc::candytype::CANDY_TYPE_7 || !candy->isValid()) continue;
            LogicBombList::addNorBomb(ring, makePos(r, c));
        }
    if (!ring->empty()) {
        PreparedBatch prepared = c_.prepareBatch(ring);
        c_.showCandyBomb(ring, prepared.damaged, false);
        c_.playAni = true;
        c_.rayTorayAni = true;
    } else {
        c_.rayTorayAni = false;
        c_.logicOp.clearOp(op::SHOW_RAY_ANI);
    }
    if (step < kSweepRings) return;
    endSweep();
}

void LogicRay::endSweep() {
    sweeping_ = false;
    c_.rayTorayAni = false;
    c_.logicOp.clearOp(op::SHOW_RAY_ANI);
    // An open bomb phase, or anything else still to report back, ends in a quiet board of its own.
    const bool atRest = !c_.candybombAni && !c_.isMoveRunning();
    if (c_.logicOp.isOpListEmpty(op::BOMB)) c_.candyBombDidFinish(nullptr, std::make_shared<BombList>());
    if (!std::exchange(awaited_, false) || !atRest) return;
    if (c_.gameState == gameState::GAME_STATE_GAME_OVER)
        c_.showGameOverInfoFinish();
    else
        c_.logicQuietBoard.sweepEnded();
}

}  // namespace zarvoroot
