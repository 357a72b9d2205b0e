#include "zarvoroot/Pralix/Script/GameLogic/LogicGameEnd.h"

#include <algorithm>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGameOverOpInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;
namespace op = GameConstants::LogicOpType;

// Draws of reward cells before the choice settles for the cells it has.
constexpr int kMaxRewardDraws = 100000;

}  // namespace

void LogicGameEnd::reset() {
    resultSent_ = false;
    rewardBegun_ = false;
}

bool LogicGameEnd::isBoardStill() const {
    // The ledger and the sweep, not the phase flags.
    if (c_.logicRay.isSweepRunning()) return false;
    for (int key : {op::BOMB, op::DROP, op::GEN_CANDY, op::SHOW_RAY_ANI, op::TURN_TABLE_CANDY_LIST,
                    op::STEP_REWARD_CANDY, op::SHOW_STEP_REWARD_BEFORE_MOVE, op::SHOW_STEP_REWARD_MOVEING})
        if (!c_.logicOp.isOpListEmpty(key)) return false;
    return true;
}

void LogicGameEnd::showGameOverInfoFinish() {
    if (resultSent_ || c_.gameState != gs::GAME_STATE_GAME_OVER) return;
    if (!c_.winCondition.isWin()) {
        GAME_LOG("showGameOverInfoFinish: the game is not won");
        sendResult(BeanGameOverOpInfo::NOT_PASSED);
        return;
    }
    // A stage still under way comes back here through its own quiet board; the sweep of two colour
    // bombs has none, and its last ring comes back here.
    if (!isBoardStill()) {
        c_.logicRay.awaitSweepEnd();
        return;
    }

    if (BombListPtr specials = c_.logicBomb.getSpecBombList()) {
        c_.successiveTime = 1;
        goOnToSecondExplosions(specials);
        if (c_.logicDebug.debugGameOverTime()) return;
        BeanBarrierListPtr damaged = c_.showBarrBomb(specials);
        c_.showCandyBomb(specials, damaged, false);
        c_.toApp.playWinAllVoice();
        return;
    }

    int64_t steps = c_.winCondition.step - c_.winCondition.userStep;
    if (steps > 0) {
        if (!rewardBegun_) c_.stati.setRemainStep(steps);
        rewardBegun_ = true;
        c_.logicOp.clearAllOp();
        if (chooseRewardCells(steps)) {
            // The rewards own the board now; nothing else holds input for them.
            c_.playAni = false;
            c_.showStepReward();
            return;
        }
    }
    GAME_LOG("showGameOverInfoFinish: the game is won");
    sendResult(BeanGameOverOpInfo::PASSED);
}

void LogicGameEnd::goOnToSecondExplosions(const BombListPtr& specials) {
    for (auto& [key, bomb] : *specials) {
        if (!bomb || !bomb->pos || bomb->bombType != gc::BombType::PKG) continue;
        auto candy = c_.logicCandy._getCandy(bomb->pos->row, bomb->pos->column);
        if (!candy || !candy->bombInfo) continue;
        // The new record takes the old one's place; its cell is held apart from the record it replaces.
        const BoardPosPtr cell = bomb->pos;
        LogicBombList::addPkgBombShow2(specials, cell, candy->bombInfo->data);
    }
}

bool LogicGameEnd::chooseRewardCells(int64_t steps) {
    auto eligible = [this](int64_t r, int64_t c) {
        if (!c_.logicCandy.hasRowCandy(r) || !c_.logicBoard.isGridValid(r, c)) return false;
        auto candy = c_.logicCandy._getCandy(r, c);
        return candy && candy->isValid() && candy->subtype == gc::SpecCandyType::NORMAL;
    };
    int64_t cells = 0;
    for (int64_t r = 1; r <= c_.row; ++r)
        for (int64_t col = 1; col <= c_.column; ++col)
            if (eligible(r, col)) ++cells;
    // Fewer cells than steps: every cell gets one, and the steps left come back for another round.
    const int64_t wanted = std::min(steps, cells);
    for (int draws = 0; static_cast<int64_t>(c_.logicOp.getOpCount(op::STEP_REWARD_CANDY)) < wanted;
         ++draws) {
        if (draws >= kMaxRewardDraws) {
            WARNING("LogicGameEnd: the reward draw stops with " +
                    std::to_string(c_.logicOp.getOpCount(op::STEP_REWARD_CANDY)) + " cells");
            break;
        }
        int64_t r = c_.beanRand.getRand(1, c_.row);
        int64_t col = c_.beanRand.getRand(1, c_.column);
        c_.successiveTime = 0;
        if (eligible(r, col)) c_.logicOp.addOpByObj(makePos(r, col), op::STEP_REWARD_CANDY);
    }
    return !c_.logicOp.isOpListEmpty(op::STEP_REWARD_CANDY);
}

void LogicGameEnd::sendResult(int64_t pass) {
    resultSent_ = true;
    BeanGameOverOpInfo result(static_cast<double>(c_.winCondition.getUserScore()), pass,
                              c_.stati.getStatiData());
    c_.toApp.operationInfo(gc::appop::APP_OP_GAME_OVER, result.toJson());
}

}  // namespace zarvoroot
