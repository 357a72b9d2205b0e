/*
 * Passes calls on to whatever screen g_game_interface points at when the call is made, using the
 * screen's own method names and argument order. Nothing is queued or remembered: a command that
 * comes while no screen is set is dropped and is not replayed when one appears. No method returns
 * a result, so the caller cannot tell a drawn command from a dropped one. Values are not checked
 * on the way; absent numbers and null lists reach the screen as they are, except for the list of
 * move tips, which is walked here.
 */
#include "zarvoroot/Pralix/Script/GameLogic/GameDrawer.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"

namespace zarvoroot {

namespace {

// Read afresh on each call and never cached, so a screen that is set, replaced or cleared between
// two commands is noticed by the next one.
GameRenderInterface* screen() {
    return g_game_interface;
}

}  // namespace

// The weak pointer is moved on only when there is a screen to take it; no copy stays here, so a
// screen set later needs a new call.
void GameDrawer::updateController(std::weak_ptr<GameRenderCallback> controller) {
    if (auto* s = screen()) s->setCallBack(std::move(controller));
}

// The order changes on the way: row 9, column 8 and a grid come in, and the screen is called with
// the grid, then 9, then 8. Row and column have the same type, so the compiler would not catch a
// swap.
void GameDrawer::initBoard(OptInt row, OptInt column, const BeanGridPtr<BeanSubBoard>& boardInfos,
                           OptInt vstype) {
    if (auto* s = screen()) s->initBoard(boardInfos, row, column, vstype);
}

void GameDrawer::initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos) {
    if (auto* s = screen()) s->initCandy(candyInfos);
}

void GameDrawer::swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (auto* s = screen()) s->swapCandy(pos1, pos2);
}

void GameDrawer::sigleCandyBomb(const BombListPtr& posList) {
    if (auto* s = screen()) s->showCandyBomb(posList);
}

// A null trace list marks a drop without legs and is passed on as it is, together with both end
// cells.
void GameDrawer::candyDropTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                const BoardPosPtr& endPos, OptInt type, OptInt subtype) {
    if (auto* s = screen()) s->startDropCandyTrace(traceList, startPos, endPos, type, subtype);
}

void GameDrawer::showSpecialCandy(const BoardPosPtr& pos, OptInt candyType, OptInt specialType) {
    if (auto* s = screen()) s->showSpecialCandy(pos, candyType, specialType);
}

void GameDrawer::rayCandyBomb(const BeanBombInfoPtr& startBombInfo, const PosListPtr& posList) {
    if (auto* s = screen()) s->startCandyRay(startBombInfo, posList);
}

void GameDrawer::initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) {
    if (auto* s = screen()) s->initBarrier(gridBarrList);
}

void GameDrawer::barrierBomb(const BeanBarrierListPtr& barrInfoList) {
    if (auto* s = screen()) s->showBarrierBomb(barrInfoList);
}

void GameDrawer::showMoveTip(OptInt type, const PosListPtr& posList) {
    // The list is walked here, so a null one must stop before the loop dereferences it. An empty
    // list makes no calls either.
    if (!posList) return;
    // Each position gets its own call with the same type: three cells give three calls. The screen
    // pointer is read again on each turn, so a screen cleared by one call is not used by the next.
    // A null entry is passed on unchecked.
    for (const BoardPosPtr& pos : *posList)
        if (auto* s = screen()) s->showMoveTip(type, pos);
}

void GameDrawer::setCandyNormalByPosList(const PosListPtr& posList) {
    if (auto* s = screen()) s->setCandyNormalByPosList(posList);
}

void GameDrawer::showWinGameInfo(OptInt level, OptInt step, OptInt score,
                                 const BeanCountMapPtr& collectCandyInfo,
                                 const BeanCountMapPtr& collectObstacleInfo,
                                 const BeanStarListPtr& adventureStarProgressInfo,
                                 const std::optional<GameViewGrassGoal>& grassObj,
                                 const std::optional<GameViewBoxGoal>& boxObj) {
    if (auto* s = screen())
        s->showWinGameInfo(level, step, score, collectCandyInfo, collectObstacleInfo,
                           adventureStarProgressInfo, grassObj, boxObj);
}

// Reaches the screen as changeTime, unlike the step and score updates, which keep their names.
void GameDrawer::updateUserTime(OptInt time) {
    if (auto* s = screen()) s->changeTime(time);
}

void GameDrawer::updateUserStep(OptInt step) {
    if (auto* s = screen()) s->updateUserStep(step);
}

void GameDrawer::updateUserScore(OptInt score) {
    if (auto* s = screen()) s->updateUserScore(score);
}

void GameDrawer::updateUserCollectInfo(const BeanCountMapPtr& collectInfo) {
    if (auto* s = screen()) s->updateUserCollectInfo(collectInfo);
}

void GameDrawer::updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo) {
    if (auto* s = screen()) s->updateUserCollectObstacleInfo(collectInfo);
}

// The count is a plain optional number: an absent one is not turned into 0.
void GameDrawer::updateUserCollectGrassInfo(OptInt collectInfo) {
    if (auto* s = screen()) s->updateUserCollectGrassInfo(collectInfo);
}

void GameDrawer::updateUserCollectBoxInfo(OptInt collectInfo) {
    if (auto* s = screen()) s->updateUserCollectBoxInfo(collectInfo);
}

void GameDrawer::showGameOverInfo(std::optional<bool> iswin) {
    if (auto* s = screen()) s->showGameOverInfo(iswin);
}

void GameDrawer::showBanner(OptInt type) {
    if (auto* s = screen()) s->showBanner(type);
}

void GameDrawer::showAddScore(const BoardPosPtr& pos, OptInt score) {
    if (auto* s = screen()) s->showScore(pos, score);
}

// Only the screen is reset. The drawer has nothing of its own to clear and can be used again at
// once.
void GameDrawer::reset() {
    if (auto* s = screen()) s->reset();
}

void GameDrawer::startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) {
    if (auto* s = screen()) s->startRay(startPos, endPosList);
}

void GameDrawer::showNewCandy(OptInt row, OptInt column, OptInt oldType, OptInt newType) {
    if (auto* s = screen()) s->showNewCandy(row, column, oldType, newType);
}

void GameDrawer::startCountDown(OptInt time, std::optional<bool> isInit) {
    if (auto* s = screen()) s->startCountDown(time, isInit);
}

void GameDrawer::showPlayers(const BeanUserInfoListPtr& playerList) {
    if (auto* s = screen()) s->showPlayers(playerList);
}

// Side, progress and score share one type, so their order has to match the screen's by hand.
void GameDrawer::changebarProgress(OptInt side, OptInt progress, OptInt score) {
    if (auto* s = screen()) s->changebarProgress(side, progress, score);
}

void GameDrawer::showOutPutList(const PosListPtr& posList) {
    if (auto* s = screen()) s->showOutPutList(posList);
}

void GameDrawer::showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data) {
    if (auto* s = screen()) s->showCombo(comboType, side, data);
}

void GameDrawer::showStepReward(const BoardPosPtr& pos) {
    if (auto* s = screen()) s->showStepReward(pos);
}

void GameDrawer::showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos) {
    if (auto* s = screen()) s->showCollectInfo(collectType, type, pos);
}

void GameDrawer::showCollectFinishAni(OptInt collectType, OptInt type) {
    if (auto* s = screen()) s->showCollectFinishAni(collectType, type);
}

void GameDrawer::hideRayShow(const BoardPosPtr& pos) {
    if (auto* s = screen()) s->hideRayShow(pos);
}

void GameDrawer::showRayToRayBomb(const BoardPosPtr& pos) {
    if (auto* s = screen()) s->showRayToRayBomb(pos);
}

// The list goes over whole, unlike the move tips, so a null or empty one still reaches the screen.
void GameDrawer::showGrass(const PosListPtr& posList, OptInt aniType) {
    if (auto* s = screen()) s->showGrass(posList, aniType);
}

void GameDrawer::showTurntable(const BeanTurntableListPtr& list) {
    if (auto* s = screen()) s->showTurntable(list);
}

void GameDrawer::showBoxes(const BeanBoxListPtr& boxList) {
    if (auto* s = screen()) s->showBoxes(boxList);
}

// The position comes before the animation type, and either may be absent; the screen decides what
// to do then.
void GameDrawer::showBoxAni(const BoardPosPtr& boxPos, OptInt aniType) {
    if (auto* s = screen()) s->showBoxAni(boxPos, aniType);
}

}  // namespace zarvoroot
