/*
 * Takes a swipe, exchanges the two candies in the store and on the screen, and works out what the
 * exchange sets off once the slide has ended. candySwapCallBack opens the move and registers one
 * SWAP operation per cell; swapCandyDidFinish removes them and resolves the move when the last is
 * gone. A swap without effect makes the same trip backwards, marked by swapCandyReturn. The state
 * lives in the controller behind c_, where playAni, set when a slide starts, makes further swipes
 * be refused.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicSwap.h"

#include <cstdlib>
#include <map>
#include <string>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace op = GameConstants::LogicOpType;
namespace spec = GameConstants::SpecCandyType;

bool isStripe(int64_t subtype) {
    return subtype == spec::HORIZONTAL_STRIPE || subtype == spec::VERTICAL_STRIPE;
}

std::string cellText(const BoardPosPtr& pos, const char* name) {
    std::string out = std::string("candySwapCallBack ") + name + ".row:";
    if (!pos) return out + "nil column:nil";
    return out + std::to_string(pos->row) + " column:" + std::to_string(pos->column);
}

}  // namespace

bool LogicSwap::onBoard(const BoardPosPtr& pos) const {
    return pos && pos->row >= 1 && pos->row <= c_.row && pos->column >= 1 && pos->column <= c_.column;
}

// Each list is copied for the view operation, so emptying the controller's list right after does
// not empty the one handed over.
void LogicSwap::clearShownTips() {
    if (!c_.showMoveTipList.empty()) {
        c_.gameViewShowCandyNormalOp(std::make_shared<PosList>(c_.showMoveTipList));
        c_.showMoveTipList.clear();
    }
    if (!c_.showOpEffectList.empty()) {
        c_.gameViewShowCandyNormalOp(std::make_shared<PosList>(c_.showOpEffectList));
        c_.showOpEffectList.clear();
    }
}

void LogicSwap::candySwapCallBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (c_.gameState != gameState::GAME_STATE_RUNNING) {
        GAME_LOG("====candySwapCallBack 1,state:" + std::to_string(c_.gameState));
        return;
    }
    if (!onBoard(pos1)) {
        GAME_LOG(cellText(pos1, "pos1"));
        return;
    }
    if (!onBoard(pos2)) {
        GAME_LOG(cellText(pos2, "pos2"));
        return;
    }
    GAME_LOG(std::string("candySwapCallBack and self.playAni:") + (c_.playAni ? "true" : "false"));
    // Placed before the playAni test, so even a swipe refused during an animation restarts the
    // idle wait and takes the tips down.
    c_.idleTime = 0;
    clearShownTips();
    if (c_.playAni) {
        GAME_LOG("candySwapCallBack self.playAni is true");
        return;
    }
    // A swipe taken while a phase of the last move still runs would drop that move's pending animations.
    if (c_.isMoveRunning()) {
        GAME_LOG("candySwapCallBack the last move is still running");
        return;
    }
    GAME_LOG("candySwapCallBack pos1:" + cellKey(pos1->row, pos1->column) +
             " pos2:" + cellKey(pos2->row, pos2->column));
    c_.successiveTime = 1;
    // A swipe onto the cell itself or onto a cell that is not its neighbour in a row or a column is no
    // move: swapping a cell with itself would undo itself at every frame.
    if (std::abs(pos1->row - pos2->row) + std::abs(pos1->column - pos2->column) != 1) {
        GAME_LOG("candySwapCallBack the cells are not neighbours");
        return;
    }
    if (!c_.isSwapCandy(pos1->row, pos1->column, pos2->row, pos2->column)) {
        GAME_LOG("candySwapCallBack the candies cannot be swapped");
        return;
    }
    auto first = makePos(pos1->row, pos1->column);
    auto second = makePos(pos2->row, pos2->column);
    c_.logicCandy.changeCandyPos(first, second);
    c_.gameViewSwapCandyOp(first, second);
    c_.playAni = true;
    c_.candyGenSpecCandyInfos.clear();
    c_.logicOp.addOpByObj(first, op::SWAP);
    c_.logicOp.addOpByObj(second, op::SWAP);
    c_.reportSwap(first, second);
    c_.beforeSwapScore = c_.winCondition.getUserScore();
    c_.signalSpecNumber = 0;
    c_.logicOp.clearOp(op::RAY_TO_RAY_BOMB_LIST);
}

// Repeats the exchange with the same two cells, which undoes it, and registers SWAP again so that
// the end of the return slide also arrives at swapCandyDidFinish. There swapCandyReturn ends the
// move without resolving it again.
void LogicSwap::swapBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    c_.logicCandy.changeCandyPos(pos1, pos2);
    c_.gameViewSwapCandyOp(pos1, pos2);
    c_.logicOp.addOpByObj(pos1, op::SWAP);
    c_.logicOp.addOpByObj(pos2, op::SWAP);
    c_.playAni = true;
    c_.swapCandyReturn = true;
    c_.toApp.playNoSwapVoice();
}

// Runs once for each cell that has finished sliding, with that cell in pos. The call that removes
// the last SWAP entry picks the outcome: a pair of specials, a colour bomb's shot, a match or a
// swap back.
void LogicSwap::swapCandyDidFinish(const BoardPosPtr& pos, const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    c_.idleTime = 0;
    if (c_.gameState == gameState::GAME_STATE_GAME_OVER) return;
    c_.logicOp.delOpByPos(pos, op::SWAP);
    if (!c_.logicOp.isOpListEmpty(op::SWAP)) return;
    if (c_.swapCandyReturn) {
        c_.playAni = false;
        c_.swapCandyReturn = false;
        return;
    }

    // Must come before the branches below: swapBack adds fresh SWAP entries, and if they were
    // cleared, the first of the two returning candies to arrive would already unlock the board.
    c_.logicOp.clearAllOp();
    auto a = onBoard(pos1) ? c_.logicCandy.getCandy(pos1->row, pos1->column) : nullptr;
    auto b = onBoard(pos2) ? c_.logicCandy.getCandy(pos2->row, pos2->column) : nullptr;
    if (!a || !b) {
        c_.playAni = false;
        return;
    }
    auto batch = std::make_shared<BombList>();
    bool colourShot = false;
    bool specialPair = false;
    bool isGenSpecCandy = false;

    // Two specials are tested first, because a colour bomb beside a striped candy would otherwise
    // match the next branch and be shot as if its partner were plain.
    if (a->subtype != spec::NORMAL && b->subtype != spec::NORMAL) {
        std::tie(batch, isGenSpecCandy) = candyBombBySpecCandy(pos1, pos2);
        c_.toApp.playSwapVoice(a->subtype, b->subtype);
        specialPair = true;
        c_.playAni = true;
    } else if (a->subtype == spec::RAY || b->subtype == spec::RAY) {
        const auto& ray = a->subtype == spec::RAY ? a : b;
        const auto& other = a->subtype == spec::RAY ? b : a;
        if (gc::candytype::isCollectItem(other->type)) {
            swapBack(pos1, pos2);
        } else {
            auto data = std::make_shared<BeanBombData>();
            data->type = other->type;
            data->subtype = spec::NORMAL;
            LogicBombList::addRayNorBomb(batch, makePos(ray->row, ray->column), data);
            colourShot = true;
            c_.toApp.playOneBombVoice(spec::RAY);
            // This combo test gets just the cell that landed last; colourShot then keeps the test
            // further down from running again on the batch.
            auto last = std::make_shared<BombList>();
            if (pos) LogicBombList::addNorBomb(last, makePos(pos->row, pos->column));
            if (c_.logicCombo.showBoomByBoomList(&c_, last.get(), c_.uid)) c_.toApp.playComboBoomVoice();
        }
    } else if (auto found = c_.logicBomb.checkSwapBomb(pos1, pos2)) {
        batch = found;
        // A collect item swapped into the bottom of its column is taken with the batch.
        for (const auto& [cell, candy] : {std::pair{pos1, a}, std::pair{pos2, b}}) {
            if (!gc::candytype::isCollectItem(candy->type) || !isLastLine(cell)) continue;
            LogicBombList::addNorBomb(batch, makePos(cell->row, cell->column));
            ++c_.signalSpecNumber;
        }
        c_.toApp.playCandyBombVoice(batch.get(), c_.successiveTime);
    } else {
        swapBack(pos1, pos2);
    }

    if (specialPair) {
        c_.logicCombo.showPowerup(&c_, c_.uid, pos1, pos2);
        c_.toApp.playComboBoomVoice();
    } else if (!colourShot && c_.logicCombo.showBoomByBoomList(&c_, batch.get(), c_.uid)) {
        c_.toApp.playComboBoomVoice();
    }

    PreparedBatch prepared = c_.prepareBatch(batch);
    c_.playBarrierSound(prepared);
    if (batch->empty() && isGenSpecCandy) c_.playAni = false;
    c_.showCandyBomb(batch, prepared.damaged, true);
    c_.bombNumber = static_cast<int64_t>(batch->size());
    c_.successiveTime = 1;
    // An empty batch unlocks the board at once, unless the candies are sliding back: then playAni
    // must stay set until swapCandyDidFinish sees that slide end.
    if (batch->empty() && !c_.swapCandyReturn) c_.playAni = false;
    // A swap back is free; the other outcomes that get here cost one step, including the sweep of
    // two colour bombs with its empty batch.
    if (!c_.swapCandyReturn) {
        c_.winCondition.increaseUserStep();
        c_.gameViewUpdateUserStepOp(c_.winCondition.getUserStep());
        c_.toApp.playStepTipVoice(c_.winCondition.getUserStep());
    }
    if (c_.winCondition.isDropCollectCandy()) c_.showCollectCandy = true;
    c_.checkTurntable = !c_.swapCandyReturn;
    // Ropes that spared every candy of the batch still end the move, so its step counts.
    if (prepared.emptiedByRopes && !c_.isMoveRunning()) c_.checkGameOver();
}

// The flag is true just for a colour bomb with another kind of special. Two colour bombs give an
// empty batch because logicRay.startSweep takes over, and a pair that fits none of the
// combinations gives one too.
std::pair<BombListPtr, bool> LogicSwap::candyBombBySpecCandy(const BoardPosPtr& pos1,
                                                             const BoardPosPtr& pos2) {
    auto batch = std::make_shared<BombList>();
    auto a = onBoard(pos1) ? c_.logicCandy.getCandy(pos1->row, pos1->column) : nullptr;
    auto b = onBoard(pos2) ? c_.logicCandy.getCandy(pos2->row, pos2->column) : nullptr;
    if (!a || !b) return {batch, false};
    if (a->subtype == spec::RAY && b->subtype == spec::RAY) {
        c_.gameViewShowRayToRayBomb(pos1);
        c_.rayTorayAni = true;
        c_.logicRay.startSweep();
        c_.stati.incrBombRayTime(2);
        return {batch, false};
    }
    if (a->subtype == spec::RAY || b->subtype == spec::RAY) {
        const auto& ray = a->subtype == spec::RAY ? a : b;
        const auto& other = a->subtype == spec::RAY ? b : a;
        auto data = std::make_shared<BeanBombData>();
        data->type = other->type;
        data->subtype = other->subtype;
        LogicBombList::addRayNorBomb(batch, makePos(ray->row, ray->column), data);
        c_.stati.incrBombRayTime(1);
        return {batch, true};
    }
    // The statistics count specials, not swaps: two wrapped candies add 2 to one counter, a
    // striped and a wrapped one add 1 to each.
    const bool wrapped1 = a->subtype == spec::PACKING, wrapped2 = b->subtype == spec::PACKING;
    if (wrapped1 && wrapped2)
        c_.stati.incrBombPkgTime(2);
    else if (isStripe(a->subtype) && isStripe(b->subtype))
        c_.stati.incrBombStripeTime(2);
    else if ((wrapped1 && isStripe(b->subtype)) || (isStripe(a->subtype) && wrapped2)) {
        c_.stati.incrBombStripeTime(1);
        c_.stati.incrBombPkgTime(1);
    } else
        return {batch, false};
    LogicBomb::addPairBeginBomb(batch, a, b);
    return {batch, false};
}

void LogicSwap::newCandyCreateFinish(const BoardPosPtr&) {
    const bool lastShown = c_.moveSearch.reshuffleShown();
    c_.idleTime = 0;
    c_.playAni = false;
    clearShownTips();
    if (lastShown) c_.logicQuietBoard.reshuffleShown();
}

// Looks for a valid cell further down the column. On 9 rows, a cell in row 7 is last when rows 8
// and 9 are both invalid, but not when row 8 is a gap and row 9 is valid.
bool LogicSwap::isLastLine(const BoardPosPtr& pos) const {
    if (!pos) return false;
    if (pos->row == c_.row) return true;
    for (int64_t r = pos->row + 1; r <= c_.row; ++r)
        if (c_.logicBoard.isGridValid(r, pos->column)) return false;
    return true;
}

// Collects the runs of three or more through the cell, then derives the special from their
// lengths. Read subtype together with found, which alone tells whether there is a run.
CommonBombInfo LogicSwap::checkCandyCommonBombInfo(int64_t row, int64_t column) const {
    CommonBombInfo info;
    info.subtype = spec::NORMAL;
    auto candy = c_.logicCandy._getCandy(row, column);
    if (!candy || candy->type == gc::candytype::CANDY_TYPE_UNDEFINE) return info;
    const int64_t type = candy->type;
    auto sameType = [&](int64_t r, int64_t c) {
        auto other = c_.logicCandy._getCandy(r, c);
        return other && other->type == type && type < gc::candytype::CANDY_TYPE_7;
    };
    using CellSet = std::map<std::string, BoardPosPtr>;
    // Slides a window of three over the cell, starting 2 before it, 1 before it and at it, and
    // joins the windows that match. With equal candies at offsets -2 to 1 the first two match,
    // giving 4 cells; the set can hold 0, 3, 4 or 5.
    auto windows = [&](int64_t dr, int64_t dc) {
        CellSet set;
        for (int64_t start = -2; start <= 0; ++start) {
            bool all = true;
            for (int64_t i = start; i < start + 3 && all; ++i) all = sameType(row + dr * i, column + dc * i);
            if (!all) continue;
            for (int64_t i = start; i < start + 3; ++i)
                set[cellKey(row + dr * i, column + dc * i)] = makePos(row + dr * i, column + dc * i);
        }
        return set;
    };
    const CellSet rowSet = windows(0, 1);
    const CellSet colSet = windows(1, 0);
    const auto nr = static_cast<int64_t>(rowSet.size());
    const auto nc = static_cast<int64_t>(colSet.size());

    CellSet both = rowSet;
    both.insert(colSet.begin(), colSet.end());
    const CellSet* special = &both;
    // The longer run decides: 5 in the row make a RAY whatever the column holds, 4 with a column
    // of 3 a PACKING, 4 alone a VERTICAL_STRIPE, 3 alone stay NORMAL. Except for PACKING,
    // specCells leaves the column out.
    if (nr > nc) {
        info.subtype = nr >= 5   ? spec::RAY
                       : nr == 4 ? (nc >= 3 ? spec::PACKING : spec::VERTICAL_STRIPE)
                                 : spec::NORMAL;
        if (info.subtype != spec::PACKING) special = &rowSet;
    } else if (nc > nr) {
        info.subtype = nc >= 5   ? spec::RAY
                       : nc == 4 ? (nr >= 3 ? spec::PACKING : spec::HORIZONTAL_STRIPE)
                                 : spec::NORMAL;
        if (info.subtype != spec::PACKING) special = &colSet;
    } else {
        // Runs of 3 and 3 share the centre cell, which the keyed set holds once, so the special is
        // made of 5 cells.
        info.subtype = spec::PACKING;
    }
    info.found = nr > 0 || nc > 0;
    for (const auto& [key, cell] : both) info.cells.push_back(cell);
    for (const auto& [key, cell] : *special) info.specCells.push_back(cell);
    return info;
}

}  // namespace zarvoroot
