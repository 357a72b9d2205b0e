/*
 * Turns each tick into spent game time, a countdown warning, a move hint and a highlight, in that
 * order. The idle time it adds up is shared with the swap code, which sets it back to 0 on a
 * swipe. When the limit is reached it ends the game itself, but leaves a move in progress to
 * finish first. The hint looks for moves through two replaceable hooks, while the highlight draws
 * its cells at random.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicTimer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;

int64_t wallClockSeconds() {
    if (auto* world = engine::World::currentOrNull()) return world->wallClockSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A whole number from 1 to `top` drawn by the process's general random generator.
int64_t drawFrom1(int64_t top) {
    // With top 4, a draw of 0.74 gives 2.96, floored to 2, so 3. The clamp covers a draw of
    // exactly 1.0, which would give 5. It needs top to be at least 1.
    const auto drawn = static_cast<int64_t>(std::floor(randomUniform() * static_cast<double>(top)));
    return std::clamp<int64_t>(drawn + 1, 1, top);
}

}  // namespace

// Both default hooks capture this, so a copy of the timer would still call through the object it
// was copied from.
LogicTimer::LogicTimer(LogicController& controller) : c_(controller) {
    moveTest_ = [this](const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
        return c_.checkCandyBomb(pos1, pos2);
    };
    showMoveTip_ = [this](const BoardPosPtr& pos1, const BoardPosPtr& pos2, const BombListPtr& bombList) {
        c_.showMoveTip(pos1, pos2, bombList);
    };
}

void LogicTimer::setMoveHooks(MoveTest test, ShowMoveTip show) {
    moveTest_ = std::move(test);
    showMoveTip_ = std::move(show);
}

void LogicTimer::timerHandle(double interval) {
    if (c_.candybombAni) {
        c_.idleTime = 0;
        return;
    }
    c_.idleTime += interval;
    runClock(interval);
    // The hint must come before the highlight, which sets idleTime back to 0: in the other order
    // the hint would not find the wait long enough. With ticks of 1 second both come on the
    // fourth, as 3 is not yet above kIdleSeconds.
    showHint();
    showHighlight();
}

bool LogicTimer::isMoveResolving() const {
    return c_.isMoveRunning() || !c_.logicCollectOp.isAllEmpty();
}

void LogicTimer::runClock(double interval) {
    BeanWinCondition& win = c_.winCondition;
    if (c_.gameState != gs::GAME_STATE_RUNNING || win.getWinConditionTime() <= 0) return;
    win.addUserTime(static_cast<int64_t>(interval));
    const int64_t remaining = win.getRemainingTime();
    c_.gameViewUpdateUserTimeOp(remaining);
    // Only the time limit ends a game here; a step limit is the end-of-move check's to judge.
    if (win.getUserTime() >= win.getWinConditionTime()) {
        // The state stays RUNNING, so the following ticks come back here and end the game once the
        // move has settled, if its own end has not done so.
        if (isMoveResolving()) {
            debug_log("timerHandle: time is up while a move resolves; its end decides");
            return;
        }
        timeIsUp();
        return;
    }
    if (remaining <= kCountDownFrom) showCountDown(remaining);
}

void LogicTimer::timeIsUp() {
    // Set before anything is shown: the hint and highlight steps of this same tick test the state
    // and stay quiet, and new swipes are refused.
    c_.gameState = gs::GAME_STATE_GAME_OVER;
    // A level's time-out shows the result its end will send: a level whose goals are met (one without
    // goals has them met from the start) ends won, as it would at the end of a move. A duel's shows
    // nothing; the host settles it.
    if (c_.vsType == gc::vstype::GAME_VS_LOCAL && c_.winCondition.isWin()) {
        GAME_LOG("timerHandle: time is up, the game is won");
        c_.successiveTime = 1;
        c_.gameViewGameOverOp(true);
        c_.toApp.playWinVoice();
        return;
    }
    GAME_LOG("timerHandle: time is up, game over");
    c_.gameViewGameOverOp(false);
}

void LogicTimer::showCountDown(int64_t remainingTime) {
    // From 3 down the second sound plays, from 10 to 4 the first, and at exactly 10 the vibration
    // joins it.
    if (remainingTime <= kCountDownLast) {
        c_.toApp.playCountDownVoice2();
        return;
    }
    if (remainingTime > 0 && remainingTime <= kCountDownFrom) c_.toApp.playCountDownVoice1();
    if (remainingTime == kCountDownFrom) c_.toApp.vibration(kCountDownVibrationMs);
}

void LogicTimer::showHint() {
    if (c_.gameState != gs::GAME_STATE_RUNNING || c_.idleTime <= kIdleSeconds || !c_.showMoveTipList.empty())
        return;
    // A hint is not shown while a move animates, and the scan's trial swaps would hand the pending bombs
    // of that move (a packed candy between its explosions) on to the candies they swap with.
    if (c_.playAni) return;
    debug_log("SHOW TIP");
    // The second picks which hit is shown: a remainder of 7 gives rank 7, and 0 becomes 20, so the
    // rank runs from 1 to 20.
    int64_t rank = wallClockSeconds() % kHintRanks;
    if (rank <= 0) rank += kHintRanks;
    auto tied = [this](int64_t r, int64_t c) {
        return c_.logicBarr.isHadBarrier(r, c, gc::BarrierType::ROPE);
    };
    struct Move {
        BoardPosPtr pos1, pos2;
        BombListPtr bombs;
    };
    std::optional<Move> recorded;
    int64_t count = 0;
    for (int64_t r = 1; r <= c_.row; ++r)
        for (int64_t c = 1; c <= c_.column; ++c) {
            if (tied(r, c)) continue;
            if (tied(r, c - 1) && tied(r, c + 1) && tied(r - 1, c) && tied(r + 1, c)) continue;
            const BoardPosPtr here = makePos(r, c);
            // At the edge this includes cells such as row 0, so the move test has to answer for
            // positions off the board.
            for (const BoardPosPtr& next :
                 {makePos(r, c - 1), makePos(r, c + 1), makePos(r - 1, c), makePos(r + 1, c)}) {
                auto [found, bombs] = moveTest_ ? moveTest_(here, next) : std::pair<bool, BombListPtr>{};
                if (!found) continue;
                ++count;
                recorded = Move{here, next, bombs};
            }
            // Compared after all four neighbours, so the cell's last hit is the one shown: with
            // rank 5, 4 earlier hits and 3 here, that is the seventh. If the board has fewer hits
            // than the rank, the last one found is shown below the loops.
            if (count >= rank) {
                if (showMoveTip_) showMoveTip_(recorded->pos1, recorded->pos2, recorded->bombs);
                return;
            }
        }
    if (recorded && showMoveTip_) showMoveTip_(recorded->pos1, recorded->pos2, recorded->bombs);
}

void LogicTimer::showHighlight() {
    if (c_.idleTime <= kIdleSeconds || c_.gameState != gs::GAME_STATE_RUNNING) return;
    c_.idleTime = 0;
    const int64_t cells = drawFrom1(kHighlightMaxCells);
    if (!c_.showOpEffectList.empty()) {
        c_.gameViewShowCandyNormalOp(std::make_shared<PosList>(c_.showOpEffectList));
        c_.showOpEffectList.clear();
    }
    for (int64_t i = 0; i < cells; ++i)
        if (BoardPosPtr pos = showOpEffectPos()) c_.showOpEffectList.push_back(pos);
    if (!c_.showOpEffectList.empty())
        c_.gameViewShowMoveTipOp(1, std::make_shared<PosList>(c_.showOpEffectList));
}

BoardPosPtr LogicTimer::showOpEffectPos() const {
    // An empty board has to be turned away here, since drawFrom1 cannot clamp to a top below 1.
    if (c_.row < 1 || c_.column < 1) return nullptr;
    for (int draw = 0; draw < kHighlightDraws; ++draw) {
        const int64_t r = drawFrom1(c_.row);
        const int64_t c = drawFrom1(c_.column);
        const BeanCandyInfoPtr candy = c_.logicCandy.getCandy(r, c);
        if (!candy || candy->type <= gc::candytype::CANDY_TYPE_UNDEFINE ||
            candy->type >= gc::candytype::CANDY_TYPE_7 || candy->subtype != gc::SpecCandyType::NORMAL)
            continue;
        const BoardPosPtr pos = makePos(r, c);
        if (std::any_of(c_.showMoveTipList.begin(), c_.showMoveTipList.end(),
                        [&](const BoardPosPtr& p) { return sameCell(p, pos); }))
            continue;
        return pos;
    }
    return nullptr;
}

}  // namespace zarvoroot
