#include "zarvoroot/Pralix/Script/GameLogic/LogicQuietBoard.h"

#include <string>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
namespace gs = zarvoroot::gameState;
namespace op = GameConstants::LogicOpType;

// Reshuffles in a row, with no move between them, that a level without a time limit takes for a board the
// search says new colours could give a move. The search answers so only where some series of draws gets
// there, but the draws may need luck: a move that wants two given colours of six comes in one reshuffle of
// 36, and 1000 reshuffles all miss it once in 10^12 games. Once this many have missed, the board is left as
// it is, so that draws that keep missing never reshuffle it for ever.
constexpr int64_t kReshufflesInARow = 1000;
}  // namespace

void LogicQuietBoard::checkGameOver() {
    if (c_.gameState == gs::GAME_STATE_GAME_OVER) {
        c_.showGameOverInfoFinish();
        return;
    }
    if (c_.winCondition.isWin()) {
        GAME_LOG("checkGameOver: the game is won");
        c_.gameState = gs::GAME_STATE_GAME_OVER;
        c_.successiveTime = 1;
        c_.gameViewGameOverOp(true);
        c_.toApp.playWinVoice();
        return;
    }
    if (c_.winCondition.isGameOver() && c_.logicCollectOp.isAllEmpty()) {
        GAME_LOG("checkGameOver: the game is lost");
        c_.gameState = gs::GAME_STATE_GAME_OVER;
        c_.gameViewGameOverOp(false);
        return;
    }
    GAME_LOG("checkGameOver: the game goes on");
    reshufflesInARow_ = 0;
    c_.showBanner();
    if (!isTurntable()) keepPlayable();
}

void LogicQuietBoard::keepPlayable() {
    if (c_.getCanMove()) return;
    GAME_LOG("checkGameOver: no move is left, the board is reshuffled");
    c_.refreshCandy();
}

bool LogicQuietBoard::onlyAMoveEndsIt() const {
    return c_.vsType == GameConstants::vstype::GAME_VS_LOCAL && c_.winCondition.getWinConditionTime() <= 0;
}

bool LogicQuietBoard::waitsForAMove() {
    return c_.gameState == gs::GAME_STATE_RUNNING && !c_.isMoveRunning() && !c_.getCanMove();
}

void LogicQuietBoard::offerAMove() {
    reshufflesInARow_ = 0;
    if (!onlyAMoveEndsIt() || !waitsForAMove() || !c_.moveSearch.reshuffleCouldGiveAMove()) return;
    GAME_LOG("offerAMove: the board has no move, it is reshuffled");
    reshuffle();
}

void LogicQuietBoard::reshuffle() {
    if (onlyAMoveEndsIt() && ++reshufflesInARow_ > kReshufflesInARow) {
        WARNING("LogicQuietBoard: " + std::to_string(kReshufflesInARow) +
                " reshuffles in a row gave no move, the board is left without one");
        return;
    }
    c_.refreshCandy();
}

void LogicQuietBoard::reshuffleShown() {
    const bool refused = c_.moveSearch.takeRefusedReshuffle();
    if (!refused && !onlyAMoveEndsIt()) return;
    // The sweep's rings after the board's quiet-board check end in no check of their own.
    if (c_.gameState == gs::GAME_STATE_RUNNING && c_.logicRay.isSweepRunning()) {
        c_.logicRay.awaitSweepEnd();
        return;
    }
    reshuffleIfItHelps(refused ? "reshuffleShown: the reshuffle refused while the last one was shown follows"
                               : "reshuffleShown: the reshuffle left no move, the board is reshuffled again");
}

void LogicQuietBoard::sweepEnded() {
    reshuffleIfItHelps("sweepEnded: the board has no move, it is reshuffled");
}

void LogicQuietBoard::reshuffleIfItHelps(const char* line) {
    // Only where nothing but a move ends the game does a reshuffle that leaves no move get another.
    if (!waitsForAMove() || !c_.moveSearch.reshuffleCouldGiveAMove(onlyAMoveEndsIt())) return;
    GAME_LOG(line);
    reshuffle();
}

bool LogicQuietBoard::isTurntable() {
    if (!c_.checkTurntable) return false;
    c_.checkTurntable = false;
    BeanTurntableListPtr tables = c_.logicTurntable.getList();
    if (tables->empty()) return false;
    GAME_LOG("isTurntable: the turntables turn");
    c_.gameViewShowTurntable(tables);
    c_.playAni = true;
    c_.toApp.playTurn();
    for (const auto& table : *tables) {
        if (!table) continue;
        c_.logicOp.addOpByList(LogicTurntable::blockCells(*table), op::TURN_TABLE_CANDY_LIST);
        LogicTurntable::turn(*table, c_.logicCandy, c_.logicBarr);
    }
    return true;
}

void LogicQuietBoard::turntableDidFinish(const BoardPosPtr& pos) {
    c_.logicOp.delOpByPos(pos, op::TURN_TABLE_CANDY_LIST);
    if (!c_.logicOp.isOpListEmpty(op::TURN_TABLE_CANDY_LIST)) return;
    GAME_LOG("turntableDidFinish");
    c_.playAni = false;

    auto batch = std::make_shared<BombList>();
    for (const auto& cell : *c_.logicTurntable.moveList())
        LogicBombList::joinBombList(batch, c_.logicBomb.checkBomb(cell->row, cell->column).list);
    if (!batch->empty()) {
        PreparedBatch prepared = c_.prepareBatch(batch);
        c_.playBarrierSound(prepared);
        if (!batch->empty()) {
            c_.showCandyBomb(batch, prepared.damaged, false);
            c_.toApp.playCandyBombVoice(batch.get(), c_.successiveTime);
            c_.successiveTime = 1;
            return;
        }
    }
    // Nothing to blow: the move ends here, still with a playable board.
    if (c_.gameState == gs::GAME_STATE_GAME_OVER)
        c_.showGameOverInfoFinish();
    else
        keepPlayable();
}

}  // namespace zarvoroot
