/*
 * Carries a move through its blasts: barriers are damaged, a batch is scored and shown, its cells
 * are cleared, and births and falls are searched for the next batch. A batch passes through
 * prepareBatch before showCandyBomb, which registers BOMB operations; candyBombDidFinish takes
 * them away again, and the last one starts the fall. dropCandyDidFinish likewise waits for the
 * last DROP before checkLandedCandies looks for new matches. The state lies in the controller c_,
 * where the operation lists and the flags playAni, candybombAni and rayTorayAni decide which
 * callback carries the move on.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombPhase.h"

#include <set>
#include <string>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace op = GameConstants::LogicOpType;

// A collect item on damaged ice earns this twice: 2000, plus the cell score unless the cell is
// free.
constexpr int64_t kIceOrCollectScore = 1000;
// The first batch of a move gives this many cells without score.
constexpr int kFreeCellsOfFirstBatch = 2;

bool isIce(int64_t type) {
    return type == gc::BarrierType::ICE_1 || type == gc::BarrierType::ICE_2;
}

bool hasIceAt(const BeanBarrierList& damaged, const BoardPos& cell) {
    for (const auto& layer : damaged)
        if (layer && isIce(layer->type) && layer->row == cell.row && layer->column == cell.column)
            return true;
    return false;
}

}  // namespace

// Has to run before showCandyBomb, which scores and registers whatever is left in the batch. The
// caller's batch itself is changed: records are erased where a rope broke.
PreparedBatch LogicBombPhase::prepareBatch(const BombListPtr& batch) {
    PreparedBatch prepared;
    if (!batch) {
        prepared.damaged = std::make_shared<BeanBarrierList>();
        return prepared;
    }
    // Read before the ropes erase records, since playBarrierSound chooses by the whole batch.
    for (const auto& [key, bomb] : *batch)
        if (bomb && bomb->bombType != gc::BombType::NORMAL) prepared.allNormal = false;
    // Tells a batch emptied by ropes from one that was empty at the start. In the first case no
    // blast follows to carry the move on, so callers use the flag to check for the end of the
    // game.
    const bool hadBombs = !batch->empty();
    prepared.damaged = c_.showBarrBomb(batch);
    // A broken rope spares its candy.
    for (const auto& layer : *prepared.damaged)
        if (layer && layer->type == gc::BarrierType::ROPE) batch->erase(cellKey(layer->row, layer->column));
    prepared.emptiedByRopes = hadBombs && batch->empty();
    return prepared;
}

// A single damaged type plays its own sound. For a mix, say ice and rope, a batch of plain bombs
// plays the common sound, and one with a special bomb plays the stone sound whether or not stone
// was hit.
void LogicBombPhase::playBarrierSound(const PreparedBatch& prepared) {
    if (!prepared.damaged || prepared.damaged->empty()) return;
    const int64_t first = prepared.damaged->front()->type;
    bool oneType = true;
    for (const auto& layer : *prepared.damaged)
        if (layer->type != first) oneType = false;
    if (oneType)
        c_.toApp.playBarrVoice(first);
    else if (prepared.allNormal)
        c_.toApp.playCommomVoice();
    else
        c_.toApp.playBarrVoice(gc::BarrierType::STONE);
}

void LogicBombPhase::showCandyBomb(const BombListPtr& bombInfoList, const BeanBarrierListPtr& barrBombList,
                                   bool isFirstBomb) {
    // An empty batch must not set candybombAni, as no BOMB operation would follow whose end resets
    // it.
    if (!bombInfoList || bombInfoList->empty()) {
        debug_log("showCandyBomb: no bomb to show");
        return;
    }
    if (c_.logicGrass.isNeedGrass()) {
        PosListPtr born = LogicBombList::getGenPosListByBomb(bombInfoList);
        c_.logicGrass.addGrassByList(bombInfoList.get(), born.get(), false);
    }
    // Writes the scores into the records before they go to the view and the operation list;
    // candyBombDidFinish pays them out as the blasts end.
    showBombScore(bombInfoList, barrBombList ? barrBombList : std::make_shared<BeanBarrierList>(),
                  isFirstBomb);
    c_.logicOp.addOpByList(bombInfoList, op::BOMB);
    c_.gameViewSigleCandyBombOp(bombInfoList);
    c_.candybombAni = true;
    c_.logicCandy.addBomb(bombInfoList);
    // Reads the candies' types by cell, so it has to run while they are still on the board.
    incrBombNum(bombInfoList);
    if (c_.rayTorayAni) c_.logicOp.addOpByList(bombInfoList, op::RAY_TO_RAY_BOMB_LIST);
}

// Bomb cells get their score written into the record for later payment, while damaged layers on
// cells not yet scored are paid at once. Ice cells go first and so use up the free cells first.
// Take a first batch of three plain cells, one on damaged ice, with successiveTime 1: the ice cell
// gets 1000, the next cell nothing and the last one bombScore.
void LogicBombPhase::showBombScore(const BombListPtr& bombCandyList, const BeanBarrierListPtr& barrBombList,
                                   bool isFirstBomb) {
    int free = isFirstBomb ? kFreeCellsOfFirstBatch : 0;
    const int64_t cellScore = gc::bombScore * c_.successiveTime;
    // Cells already scored. Several layers, or a record and a layer, can name the same cell, and
    // the later passes must not score it again.
    std::set<std::string> scored;
    const BeanBarrierList noDamage;
    const BeanBarrierList& damaged = barrBombList ? *barrBombList : noDamage;

    if (bombCandyList) {
        for (const auto& [key, bomb] : *bombCandyList) {
            if (!bomb || !bomb->pos || !hasIceAt(damaged, *bomb->pos)) continue;
            if (free > 0) {
                --free;
                bomb->score = kIceOrCollectScore;
            } else {
                bomb->score = kIceOrCollectScore + cellScore;
            }
            ++c_.signalSpecNumber;
            scored.insert(cellKey(bomb->pos->row, bomb->pos->column));
        }
        for (const auto& [key, bomb] : *bombCandyList) {
            if (!bomb || !bomb->pos) continue;
            const std::string cell = cellKey(bomb->pos->row, bomb->pos->column);
            if (scored.count(cell)) continue;
            if (free > 0) {
                --free;
                continue;
            }
            bomb->score = cellScore;
            scored.insert(cell);
        }
        for (const auto& [key, bomb] : *bombCandyList) {
            if (!bomb || !bomb->pos) continue;
            auto candy = c_.logicCandy._getCandy(bomb->pos->row, bomb->pos->column);
            // Added on top, so the bonus also reaches an item on a cell that was given without
            // score.
            if (candy && gc::candytype::isCollectItem(candy->type)) bomb->score += kIceOrCollectScore;
        }
    }

    // Cells whose rope broke are scored here, because prepareBatch erased their records. Barrier
    // types other than ice and rope earn nothing.
    for (const auto& layer : damaged) {
        if (!layer) continue;
        const std::string cell = cellKey(layer->row, layer->column);
        if (scored.count(cell)) continue;
        if (isIce(layer->type)) {
            c_.addScore(makePos(layer->row, layer->column), kIceOrCollectScore);
            ++c_.signalSpecNumber;
            scored.insert(cell);
        } else if (layer->type == gc::BarrierType::ROPE) {
            if (free > 0) {
                --free;
                continue;
            }
            c_.addScore(makePos(layer->row, layer->column), cellScore);
            scored.insert(cell);
        }
    }
    updateScore();
}

void LogicBombPhase::updateScore() {
    const bool duel = c_.vsType != gc::vstype::GAME_VS_LOCAL;
    const int64_t progress = duel ? c_.winCondition.getProgress() : c_.winCondition.getAdventureProgress();
    c_.GameViewChangeProgressBarOp(gc::Side::Left, progress, c_.winCondition.getUserScore());
    c_.reportScore();
}

void LogicBombPhase::incrBombNum(const BombListPtr& bombCandyList) {
    if (!bombCandyList) return;
    for (const auto& [key, bomb] : *bombCandyList) {
        // Counts each record, even one without a position; collecting below also needs a candy
        // whose type is not finished yet.
        ++c_.bombNumber;
        if (!bomb || !bomb->pos) continue;
        auto candy = c_.logicCandy._getCandy(bomb->pos->row, bomb->pos->column);
        if (!candy || c_.winCondition.isCollectCandyTypeFinish(candy->type)) continue;
        c_.gameViewShowCollectCandy(makePos(bomb->pos->row, bomb->pos->column), candy->type);
        c_.logicCollectOp.addCandyCollectOp(candy->type, 1);
    }
}

// Runs once for each blast that ends. Its operation is removed first, so that the last blast finds
// the list empty and goes past the waiting test; earlier calls stop there after clearing and
// paying their own cell.
void LogicBombPhase::candyBombDidFinish(const BeanBombInfoPtr& bombInfo, const BombListPtr& bombInfoList) {
    if (bombInfo) {
        c_.logicOp.delOpByPos(bombInfo->pos, op::BOMB);
        if (bombInfo->pos && bombInfo->bombEndType != gc::BombEndType::SHOW) {
            debug_log("candyBombDidFinish clear row = %d; column = %d", bombInfo->pos->row,
                      bombInfo->pos->column);
            c_.logicCandy.clearCandy(bombInfo->pos->row, bombInfo->pos->column);
        }
        // Kinds from BOMB_BEGIN upwards are not paid here, even if a score was written into them.
        if (bombInfo->pos && bombInfo->score > 0 && bombInfo->bombType < gc::BombType::BOMB_BEGIN)
            c_.addScore(makePos(bombInfo->pos->row, bombInfo->pos->column), bombInfo->score);
    }
    if (!c_.logicOp.isOpListEmpty(op::BOMB) || !c_.logicOp.isOpListEmpty(op::SHOW_RAY_ANI) || c_.rayTorayAni)
        return;

    c_.logicOp.clearOp(op::BARRIER_BOMB_LIST);
    updateScore();
    c_.logicGrass.clearBombPosList();
    c_.idleTime = 0;
    // The flag works as a latch: the first call to get this far resets it, so a further call
    // cannot clear the list or start the fall a second time.
    if (!c_.candybombAni) return;
    c_.candybombAni = false;
    if (!bombInfoList) return;
    clearCandyByBombList(bombInfoList);
    if (c_.logicDebug.debugBombTime()) return;
    c_.startCandyDrop();
}

// SHOW records are erased from the caller's list and their candies stay on the board; the other
// records remain in the list while their cells are cleared.
void LogicBombPhase::clearCandyByBombList(const BombListPtr& bombInfoList) {
    if (!bombInfoList) return;
    for (auto it = bombInfoList->begin(); it != bombInfoList->end();) {
        const auto& bomb = it->second;
        if (bomb && bomb->bombEndType == gc::BombEndType::SHOW) {
            it = bombInfoList->erase(it);
            continue;
        }
        if (bomb && bomb->pos) {
            debug_log("clearCandyByBombList row = %d; column = %d", bomb->pos->row, bomb->pos->column);
            c_.logicCandy.clearCandy(bomb->pos->row, bomb->pos->column);
        }
        ++it;
    }
}

void LogicBombPhase::showCandyShowFinishPart1(const BeanBombInfoPtr& bombInfo) {
    if (!bombInfo) return;
    BombListPtr blast = c_.logicBomb.getPart2BombList(bombInfo);
    if (!blast) return;
    // Leaves out cells that already have a bomb or barrier operation, so that a chain does not set
    // them off twice. Null records go too, which lets the loop below use each bomb without a test.
    std::erase_if(*blast, [this](const auto& entry) {
        const auto& bomb = entry.second;
        return !bomb || c_.logicOp.isOpListExist(bomb->pos, op::BOMB) ||
               c_.logicOp.isOpListExist(bomb->pos, op::BARRIER_BOMB_LIST);
    });
    PreparedBatch prepared = prepareBatch(blast);
    for (const auto& [key, bomb] : *blast) bomb->bombReason = gc::BombReason::CHAIN_BOMB;
    showCandyBomb(blast, prepared.damaged, false);
}

void LogicBombPhase::genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype, bool isNoVoice,
                                  bool isReward) {
    if (!pos) return;
    // One birth per cell at a time: a second call is ignored until specCandyShowFinish has removed
    // the operation.
    if (c_.logicOp.isOpListExist(pos, op::GEN_CANDY)) {
        debug_log("add two genSpecCandy at the same pos. row = %d; column = %d", pos->row, pos->column);
        return;
    }
    if (!isNoVoice) c_.toApp.playGenCandyVoice(subtype);
    c_.gameViewShowSpecialCandyOp(pos, type, subtype);
    if (!isReward) {
        // The birth clears its cell as a plain bomb would.
        auto batch = std::make_shared<BombList>();
        LogicBombList::addNorBomb(batch, makePos(pos->row, pos->column));
        BeanBarrierListPtr damaged = c_.showBarrBomb(batch);
        showBombScore(batch, damaged, false);
        // No BOMB operation is registered for this batch, so candyBombDidFinish will not pay it
        // and the score is added at once.
        for (const auto& [key, bomb] : *batch) c_.addScore(bomb->pos, bomb->score);
        updateScore();
    }
    c_.logicOp.addOpByObj(pos, op::GEN_CANDY);
}

void LogicBombPhase::specCandyShowFinish(const BoardPosPtr& pos) {
    c_.idleTime = 0;
    c_.logicOp.delOpByPos(pos, op::GEN_CANDY);
    debug_log("specCandyShowFinish births left = %d",
              static_cast<int64_t>(c_.logicOp.getOpCount(op::GEN_CANDY)));
    // While step rewards are pending after the end of the game, a birth only gives up its
    // operation; it is neither recorded nor searched for matches.
    if (c_.gameState == gameState::GAME_STATE_GAME_OVER &&
        (!c_.logicOp.isOpListEmpty(op::STEP_REWARD_CANDY) ||
         !c_.logicOp.isOpListEmpty(op::SHOW_STEP_REWARD_BEFORE_MOVE) ||
         !c_.logicOp.isOpListEmpty(op::SHOW_STEP_REWARD_MOVEING)))
        return;
    // Recorded as a fall from the cell to itself, so that getBombListByDrop can examine a birth
    // like a landed candy. This comes before the returns below, because checkLandedCandies reads
    // the record when a blast or a fall carries the move on.
    if (pos)
        c_.candyGenSpecCandyInfos.push_back(std::make_shared<BeanCandyMoveInfo>(
            makePos(pos->row, pos->column), makePos(pos->row, pos->column), 0, 0));
    if (!c_.logicOp.isOpListEmpty(op::GEN_CANDY)) return;
    if (c_.playAni || c_.candybombAni) {
        debug_log("specCandyShowFinish: a bomb phase or a fall carries the move on");
        return;
    }

    bool emptiedByRopes = false;
    BombListPtr pending = c_.logicBomb.getBombListByDrop(nullptr);
    if (pending && !pending->empty()) {
        PreparedBatch prepared = prepareBatch(pending);
        playBarrierSound(prepared);
        showCandyBomb(pending, prepared.damaged, false);
        c_.toApp.playCandyBombVoice(pending.get(), c_.successiveTime);
        // Reset only after the scoring and the sound, which both use the old count.
        c_.successiveTime = 1;
        emptiedByRopes = prepared.emptiedByRopes;
    }
    // While candies are still falling, the search at this cell is left out; the end of the fall
    // brings its own search.
    if (pos && c_.logicOp.isOpListEmpty(op::DROP)) {
        BombListPtr match = c_.logicBomb.checkBomb(pos->row, pos->column).list;
        if (match && !match->empty()) {
            PreparedBatch prepared = prepareBatch(match);
            playBarrierSound(prepared);
            showCandyBomb(match, prepared.damaged, false);
            emptiedByRopes = emptiedByRopes || prepared.emptiedByRopes;
        }
    }
    // If ropes took a whole batch, no blast of it will end the move, so the game is checked here
    // unless a move is still running.
    if (emptiedByRopes && !c_.isMoveRunning()) c_.checkGameOver();
}

// Only the last landing goes on to the search. Outside the local game, a landing after the end of
// the game resets idleTime and does nothing else.
void LogicBombPhase::dropCandyDidFinish(const BoardPosPtr&, const BoardPosPtr& endPos) {
    c_.idleTime = 0;
    if (c_.vsType != gc::vstype::GAME_VS_LOCAL && c_.gameState == gameState::GAME_STATE_GAME_OVER) return;
    c_.logicOp.delOpByPos(endPos, op::DROP);
    if (!c_.logicOp.isOpListEmpty(op::DROP)) return;
    if (c_.logicDebug.debugDropTime()) return;
    c_.playAni = false;
    if (c_.candyDropInfos && !c_.candyDropInfos->empty()) checkLandedCandies();
    // The fall counts once the landing has been examined: a fall that ends a game is not in its report.
    c_.stati.incrDropTime();
}

void LogicBombPhase::checkLandedCandies() {
    // Raised before anything is scored, so this round already uses the new factor: going from 1 to
    // 2, a cell earns twice bombScore.
    ++c_.successiveTime;
    // Landings come first in the join, so their special records stay where a birth claims the same
    // cell; plain ones give way.
    BombListPtr batch = c_.logicBomb.getBombListByDrop(c_.candyDropInfos.get());
    BombListPtr atBirths = c_.logicBomb.getBombListByDrop(&c_.candyGenSpecCandyInfos);
    if (!batch)
        batch = atBirths;
    else
        LogicBombList::joinBombList(batch, atBirths);
    // Emptied once examined, or the same births would be searched again after the next fall.
    c_.candyGenSpecCandyInfos.clear();

    // Collect items that reached the bottom of their column are taken.
    for (const auto& record : *c_.candyDropInfos) {
        const BoardPosPtr& cell = record ? record->targetPos : nullptr;
        if (!cell) continue;
        auto candy = c_.logicCandy._getCandy(cell->row, cell->column);
        if (!candy || !gc::candytype::isCollectItem(candy->type) || !c_.isLastLine(cell)) continue;
        if (!batch) batch = std::make_shared<BombList>();
        // Replaces any record the batch has at this cell with a plain one, which ends by clearing
        // the item. showBombScore adds the item's bonus, as the candy is still on the board then.
        LogicBombList::addNorBomb(batch, makePos(cell->row, cell->column));
        ++c_.signalSpecNumber;
    }

    if (batch && !batch->empty()) {
        // Has to see the batch before prepareBatch erases the cells whose ropes broke.
        if (c_.logicCombo.showBoomByBoomList(&c_, batch.get(), c_.uid)) c_.toApp.playComboBoomVoice();
        PreparedBatch prepared = prepareBatch(batch);
        showCandyBomb(batch, prepared.damaged, false);
        c_.toApp.playCandyBombVoice(batch.get(), c_.successiveTime);
        playBarrierSound(prepared);
        // dropCandyDidFinish has just switched playAni off; it goes on again only if the ropes
        // left something to explode.
        if (!batch->empty()) {
            c_.playAni = true;
            c_.candybombAni = true;
        }
        c_.candyDropInfos.reset();
        if (prepared.emptiedByRopes && !c_.isMoveRunning()) c_.checkGameOver();
        return;
    }
    // Nothing matched and no item was taken, so the chain of falls ends here with the combo
    // display and the check for the end of the game.
    c_.candyDropInfos.reset();
    c_.logicCombo.showCombo(&c_, c_.uid, c_.successiveTime, false);
    if (c_.successiveTime >= LogicCombo::MIN_COMBO_SHOWN) c_.toApp.playComboVoice();
    c_.checkGameOver();
}

}  // namespace zarvoroot
