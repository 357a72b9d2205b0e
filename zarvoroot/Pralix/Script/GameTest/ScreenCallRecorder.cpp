/*
 * Puts itself in front of a real screen as the global render interface and repeats the game's
 * calls to that screen. The methods here share one pattern: note() first offers the call's name
 * and arguments to the observer, then the same arguments go to screen_. Since the note comes
 * first, a call that the screen makes back into this object while it works is recorded after the
 * one that caused it. The argument lambdas capture by reference, which holds because note() runs
 * them before it returns.
 */
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallRecorder.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallJson.h"

namespace zarvoroot {

// Takes shared ownership of the wrapped screen and installs this object in its place. The screen
// must not be null, as the forwarding methods use it without a check.
ScreenCallRecorder::ScreenCallRecorder(std::shared_ptr<GameRenderInterface> screen)
    : screen_(std::move(screen)) {
    g_game_interface = this;
}

ScreenCallRecorder::~ScreenCallRecorder() {
    // Clears the global pointer just when it still names this object, so destroying an older
    // recorder doesn't uninstall a newer one.
    if (g_game_interface == this) g_game_interface = nullptr;
}

void ScreenCallRecorder::Preload() {
    // A call without parameters is recorded with an empty array: {"screen":"Preload","args":[]}.
    note("Preload", [&] { return screenjson::args(); });
    screen_->Preload();
}

void ScreenCallRecorder::OnWindowCreated() {
    note("OnWindowCreated", [&] { return screenjson::args(); });
    screen_->OnWindowCreated();
}

// The touch is one argument, so its points form an array inside the args array.
void ScreenCallRecorder::OnTouch(const engine::TouchInfo& touchinfo) {
    note("OnTouch", [&] { return screenjson::args(touchinfo); });
    screen_->OnTouch(touchinfo);
}

void ScreenCallRecorder::Exit() {
    note("Exit", [&] { return screenjson::args(); });
    screen_->Exit();
}

// The callback has no JSON form and is left out of the record, which shows "args":[] for this
// call. The weak pointer is then moved on to the screen; this object keeps no copy.
void ScreenCallRecorder::setCallBack(std::weak_ptr<GameRenderCallback> cb) {
    note("setCallBack", [&] { return screenjson::args(); });
    screen_->setCallBack(std::move(cb));
}

void ScreenCallRecorder::reset() {
    note("reset", [&] { return screenjson::args(); });
    screen_->reset();
}

// The arguments keep the order of the parameters, and an absent one holds its place: a board with
// 9 rows, 9 columns and no type is recorded as [grid, 9, 9, null].
void ScreenCallRecorder::initBoard(const BeanGridPtr<BeanSubBoard>& gridInfos, OptInt maxRow, OptInt maxCol,
                                   OptInt type) {
    note("initBoard", [&] { return screenjson::args(gridInfos, maxRow, maxCol, type); });
    screen_->initBoard(gridInfos, maxRow, maxCol, type);
}

// The whole grid is written into the record on each call, so with an observer set the cost grows
// with the board.
void ScreenCallRecorder::initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos) {
    note("initCandy", [&] { return screenjson::args(candyInfos); });
    screen_->initCandy(candyInfos);
}

void ScreenCallRecorder::initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) {
    note("initBarrier", [&] { return screenjson::args(gridBarrList); });
    screen_->initBarrier(gridBarrList);
}

// Swapping row 0, columns 1 and 2, is recorded as [{"row":0,"column":1},{"row":0,"column":2}].
void ScreenCallRecorder::swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    note("swapCandy", [&] { return screenjson::args(pos1, pos2); });
    screen_->swapCandy(pos1, pos2);
}

// The bombs are recorded as an object under their own string keys, not as an array.
void ScreenCallRecorder::showCandyBomb(const BombListPtr& bombInfoList) {
    note("showCandyBomb", [&] { return screenjson::args(bombInfoList); });
    screen_->showCandyBomb(bombInfoList);
}

// The legs come first as an array of start and target pairs, then the two ends of the whole fall
// as separate arguments.
void ScreenCallRecorder::startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                             const BoardPosPtr& endPos, OptInt type, OptInt subtype) {
    note("startDropCandyTrace", [&] { return screenjson::args(traceList, startPos, endPos, type, subtype); });
    screen_->startDropCandyTrace(traceList, startPos, endPos, type, subtype);
}

void ScreenCallRecorder::showSpecialCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) {
    note("showSpecialCandy", [&] { return screenjson::args(pos, type, specialType); });
    screen_->showSpecialCandy(pos, type, specialType);
}

// The first argument is a whole bomb object and the second the list of cells; a null for either is
// recorded as null and still passed on.
void ScreenCallRecorder::startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList) {
    note("startCandyRay", [&] { return screenjson::args(startBombInfo, endPosList); });
    screen_->startCandyRay(startBombInfo, endPosList);
}

// A null position is recorded as [null], which differs from the [] of a call without parameters.
void ScreenCallRecorder::hideRayShow(const BoardPosPtr& pos) {
    note("hideRayShow", [&] { return screenjson::args(pos); });
    screen_->hideRayShow(pos);
}

void ScreenCallRecorder::showRayToRayBomb(const BoardPosPtr& pos) {
    note("showRayToRayBomb", [&] { return screenjson::args(pos); });
    screen_->showRayToRayBomb(pos);
}

// Four plain numbers, told apart in the record by place alone: row 1, column 2, old type 3 and new
// type 4 give [1,2,3,4].
void ScreenCallRecorder::showNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype) {
    note("showNewCandy", [&] { return screenjson::args(row, column, oldtype, newtype); });
    screen_->showNewCandy(row, column, oldtype, newtype);
}

void ScreenCallRecorder::showBarrierBomb(const BeanBarrierListPtr& barrInfoList) {
    note("showBarrierBomb", [&] { return screenjson::args(barrInfoList); });
    screen_->showBarrierBomb(barrInfoList);
}

// The type comes before the position here, the other way round from showSpecialCandy().
void ScreenCallRecorder::showMoveTip(OptInt type, const BoardPosPtr& pos) {
    note("showMoveTip", [&] { return screenjson::args(type, pos); });
    screen_->showMoveTip(type, pos);
}

void ScreenCallRecorder::setCandyNormalByPosList(const PosListPtr& posList) {
    note("setCandyNormalByPosList", [&] { return screenjson::args(posList); });
    screen_->setCandyNormalByPosList(posList);
}

void ScreenCallRecorder::showWinGameInfo(OptInt level, OptInt step, OptInt score,
                                         const BeanCountMapPtr& collectCandyInfo,
                                         const BeanCountMapPtr& collectObstacleInfo,
                                         const BeanStarListPtr& adventureStarProgressInfo,
                                         const std::optional<GameViewGrassGoal>& grassObj,
                                         const std::optional<GameViewBoxGoal>& boxObj) {
    note("showWinGameInfo", [&] {
        // Eight entries in parameter order. The two count maps become objects keyed by type, the
        // stars an array, and a goal the level doesn't have is null in its place.
        return screenjson::args(level, step, score, collectCandyInfo, collectObstacleInfo,
                                adventureStarProgressInfo, grassObj, boxObj);
    });
    screen_->showWinGameInfo(level, step, score, collectCandyInfo, collectObstacleInfo,
                             adventureStarProgressInfo, grassObj, boxObj);
}

// The record holds a single number, so a time of 30 gives [30] and an absent time [null].
void ScreenCallRecorder::changeTime(OptInt time) {
    note("changeTime", [&] { return screenjson::args(time); });
    screen_->changeTime(time);
}

void ScreenCallRecorder::updateUserStep(OptInt step) {
    note("updateUserStep", [&] { return screenjson::args(step); });
    screen_->updateUserStep(step);
}

void ScreenCallRecorder::updateUserScore(OptInt score) {
    note("updateUserScore", [&] { return screenjson::args(score); });
    screen_->updateUserScore(score);
}

// A map with 5 collected of type 2 is recorded as [{"2":5}]. The obstacle variant has the same
// shape and differs in the name alone.
void ScreenCallRecorder::updateUserCollectInfo(const BeanCountMapPtr& collectInfo) {
    note("updateUserCollectInfo", [&] { return screenjson::args(collectInfo); });
    screen_->updateUserCollectInfo(collectInfo);
}

void ScreenCallRecorder::updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo) {
    note("updateUserCollectObstacleInfo", [&] { return screenjson::args(collectInfo); });
    screen_->updateUserCollectObstacleInfo(collectInfo);
}

void ScreenCallRecorder::updateUserCollectGrassInfo(OptInt number) {
    note("updateUserCollectGrassInfo", [&] { return screenjson::args(number); });
    screen_->updateUserCollectGrassInfo(number);
}

void ScreenCallRecorder::updateUserCollectBoxInfo(OptInt number) {
    note("updateUserCollectBoxInfo", [&] { return screenjson::args(number); });
    screen_->updateUserCollectBoxInfo(number);
}

// The result has three forms in the record: true, false, or null when the caller gave none.
void ScreenCallRecorder::showGameOverInfo(std::optional<bool> isWin) {
    note("showGameOverInfo", [&] { return screenjson::args(isWin); });
    screen_->showGameOverInfo(isWin);
}

void ScreenCallRecorder::showBanner(OptInt type) {
    note("showBanner", [&] { return screenjson::args(type); });
    screen_->showBanner(type);
}

void ScreenCallRecorder::showScore(const BoardPosPtr& pos, OptInt score) {
    note("showScore", [&] { return screenjson::args(pos, score); });
    screen_->showScore(pos, score);
}

// Unlike startCandyRay(), which starts from a bomb, this takes the bare start cell, so the first
// entry is a position object.
void ScreenCallRecorder::startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) {
    note("startRay", [&] { return screenjson::args(startPos, endPosList); });
    screen_->startRay(startPos, endPosList);
}

// An absent isInit is passed on as absent and not turned into false, so the screen sees exactly
// what the caller gave.
void ScreenCallRecorder::startCountDown(OptInt time, std::optional<bool> isInit) {
    note("startCountDown", [&] { return screenjson::args(time, isInit); });
    screen_->startCountDown(time, isInit);
}

// Each player's uid, name, avatar and gender go to the observer as they are, with nothing masked.
void ScreenCallRecorder::showPlayers(const BeanUserInfoListPtr& playList) {
    note("showPlayers", [&] { return screenjson::args(playList); });
    screen_->showPlayers(playList);
}

void ScreenCallRecorder::changebarProgress(OptInt side, OptInt progress, OptInt score) {
    note("changebarProgress", [&] { return screenjson::args(side, progress, score); });
    screen_->changebarProgress(side, progress, score);
}

void ScreenCallRecorder::showOutPutList(const PosListPtr& posList) {
    note("showOutPutList", [&] { return screenjson::args(posList); });
    screen_->showOutPutList(posList);
}

// The combo data is recorded as one object with its number and type list, or as null.
void ScreenCallRecorder::showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data) {
    note("showCombo", [&] { return screenjson::args(comboType, side, data); });
    screen_->showCombo(comboType, side, data);
}

void ScreenCallRecorder::showStepReward(const BoardPosPtr& pos) {
    note("showStepReward", [&] { return screenjson::args(pos); });
    screen_->showStepReward(pos);
}

void ScreenCallRecorder::showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos) {
    note("showCollectInfo", [&] { return screenjson::args(collectType, type, pos); });
    screen_->showCollectInfo(collectType, type, pos);
}

void ScreenCallRecorder::showCollectFinishAni(OptInt collectType, OptInt type) {
    note("showCollectFinishAni", [&] { return screenjson::args(collectType, type); });
    screen_->showCollectFinishAni(collectType, type);
}

// The cells and the animation type are separate entries: two cells and type 1 give an array of two
// positions, then 1.
void ScreenCallRecorder::showGrass(const PosListPtr& posList, OptInt aniType) {
    note("showGrass", [&] { return screenjson::args(posList, aniType); });
    screen_->showGrass(posList, aniType);
}

void ScreenCallRecorder::showTurntable(const BeanTurntableListPtr& list) {
    note("showTurntable", [&] { return screenjson::args(list); });
    screen_->showTurntable(list);
}

// Each box is recorded with its position and its own row and column numbers beside it.
void ScreenCallRecorder::showBoxes(const BeanBoxListPtr& list) {
    note("showBoxes", [&] { return screenjson::args(list); });
    screen_->showBoxes(list);
}

void ScreenCallRecorder::showBoxAni(const BoardPosPtr& boxPos, OptInt aniType) {
    note("showBoxAni", [&] { return screenjson::args(boxPos, aniType); });
    screen_->showBoxAni(boxPos, aniType);
}

}  // namespace zarvoroot
