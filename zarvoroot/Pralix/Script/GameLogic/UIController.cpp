/*
 * Builds the records of visible effects and holds them in call order until the owner drains them.
 * The builders hand their arguments to queue, which makes a shared record and passes it to
 * addOpInfo, and getOpInfos gives the whole list away and starts a new one. The list and its
 * counter change together in these two methods, which keeps opTotal_ one above the list's length.
 * Apart from two list checks and one builder that does nothing, arguments go into the records
 * unchecked, so absent values are passed on as absent.
 */
#include "zarvoroot/Pralix/Script/GameLogic/UIController.h"

namespace zarvoroot {

namespace {

// Kinds of goal-panel flight.
constexpr int64_t kCollectCandy = 1;
// The four values must stay distinct: these flights share one record class, and a candy and an
// obstacle can carry the same type number, so only this code tells them apart.
constexpr int64_t kCollectObstacle = 2;
constexpr int64_t kCollectGrass = 3;
constexpr int64_t kCollectBox = 4;

}  // namespace

// The record is stored as given, without a null check. Starting from an empty queue, three calls
// leave opTotal_ at 4.
void UIController::addOpInfo(GameViewOpPtr op) {
    opInfos_.push_back(std::move(op));
    ++opTotal_;
}

// Swapping with an empty local list hands the records over without copying them. Anything queued
// while the caller works through the result lands in the new list and waits for the next drain.
UIController::OpList UIController::getOpInfos() {
    OpList taken;
    taken.swap(opInfos_);
    // Has to be reset along with the swap, or opTotal_ would go on counting records that have
    // already left.
    opTotal_ = 1;
    return taken;
}

void UIController::gameViewInitBoardOp(OptInt row, OptInt column, BeanGridPtr<BeanSubBoard> initBoardInfos,
                                       OptInt vstype) {
    queue<GameViewInitBoardOp>(row, column, std::move(initBoardInfos), vstype);
}

void UIController::gameViewInitCandyOp(BeanGridPtr<BeanCandyInfo> initCandyInfos) {
    queue<GameViewInitCandyOp>(std::move(initCandyInfos));
}

void UIController::gameViewSwapCandyOp(BoardPosPtr pos1, BoardPosPtr pos2) {
    queue<GameViewSwapCandyOp>(std::move(pos1), std::move(pos2));
}

// A null or empty list is still queued here, unlike in gameViewInitOutPutListOp.
void UIController::gameViewSigleCandyBombOp(BombListPtr posList) {
    queue<GameViewCandyBombSigleOp>(std::move(posList));
}

// The parameters are unnamed because nothing reads them. A call leaves both the list and opTotal_
// as they were; a fall becomes visible through gameViewCandyDropTraceOp.
void UIController::gameViewCandyDropOp(BoardPosPtr, BoardPosPtr, OptInt, OptInt) {}

void UIController::gameViewCandyDropTraceOp(BeanTraceListPtr traceList, BoardPosPtr startPos,
                                            BoardPosPtr endPos, OptInt type, OptInt subtype) {
    queue<GameViewCandyDropTraceOp>(std::move(traceList), std::move(startPos), std::move(endPos), type,
                                    subtype);
}

void UIController::gameViewShowSpecialCandyOp(BoardPosPtr pos, OptInt type, OptInt specialType) {
    queue<GameViewSpecialCandyShowOp>(std::move(pos), type, specialType);
}

// The source is a whole bomb record here, while gameViewStartRayOp takes only a position and
// queues a different record class.
void UIController::gameViewRayCandyBombOp(BeanBombInfoPtr startBombInfo, PosListPtr posList) {
    queue<GameViewCandyRayBombOp>(std::move(startBombInfo), std::move(posList));
}

void UIController::gameViewInitBarrierOp(BeanGridPtr<BeanGridBarrierInfo> gridBarrList) {
    queue<GameViewInitBarrierOp>(std::move(gridBarrList));
}

void UIController::gameViewBarrierBombOp(BeanBarrierListPtr barrInfoList) {
    queue<GameViewBarrierBombOp>(std::move(barrInfoList));
}

void UIController::gameViewShowMoveTipOp(OptInt type, PosListPtr posList) {
    queue<GameViewShowMoveTipOp>(type, std::move(posList));
}

void UIController::gameViewShowCandyNormalOp(PosListPtr posList) {
    queue<GameViewShowCandyNormalOp>(std::move(posList));
}

// The two goal objects are optional values rather than pointers; a level without such a goal
// passes nullopt, which goes on to the record.
void UIController::gameViewShowGameInfoOp(OptInt level, OptInt step, OptInt score,
                                          BeanCountMapPtr collectCandyInfo,
                                          BeanCountMapPtr collectObstacleInfo,
                                          BeanStarListPtr adventureStarProgressInfo,
                                          std::optional<GameViewGrassGoal> grassObj,
                                          std::optional<GameViewBoxGoal> boxObj) {
    queue<GameViewGameInfoOp>(level, step, score, std::move(collectCandyInfo), std::move(collectObstacleInfo),
                              std::move(adventureStarProgressInfo), grassObj, boxObj);
}

void UIController::gameViewUpdateUserTimeOp(OptInt time) {
    queue<GameViewUpdateUserTimeOp>(time);
}

void UIController::gameViewUpdateUserStepOp(OptInt step) {
    queue<GameViewUpdateUserStepOp>(step);
}

void UIController::gameViewUpdateUserScoreOp(OptInt score) {
    queue<GameViewUpdateUserScoreOp>(score);
}

void UIController::gameViewUpdateUserCollectInfoOp(BeanCountMapPtr collectInfo) {
    queue<GameViewUpdateUserCollectInfoOp>(std::move(collectInfo));
}

// Takes the same argument type as the candy version above, so the record class alone tells the two
// counts apart. Calling the wrong one compiles without complaint.
void UIController::gameViewUpdateUserCollectObstacleInfoOp(BeanCountMapPtr collectInfo) {
    queue<GameViewUpdateUserCollectObstacleInfoOp>(std::move(collectInfo));
}

// Grass and boxes are reported as a single number, not as a map of counts per type.
void UIController::gameViewUpdateUserCollectGrassInfoOp(OptInt collectInfo) {
    queue<GameViewUpdateUserCollectGrassInfoOp>(collectInfo);
}

void UIController::gameViewUpdateUserCollectBoxInfoOp(OptInt collectInfo) {
    queue<GameViewUpdateUserCollectBoxInfoOp>(collectInfo);
}

// An absent isWin is forwarded as such and is not turned into a loss.
void UIController::gameViewGameOverOp(std::optional<bool> isWin) {
    queue<GameViewGameOverOp>(isWin);
}

void UIController::gameViewShowBannerOp(OptInt type) {
    queue<GameViewShowBannerOp>(type);
}

void UIController::gameViewShowScore(BoardPosPtr pos, OptInt score) {
    queue<GameViewShowAddScore>(std::move(pos), score);
}

// The reset is queued behind whatever is already waiting; earlier records are not dropped.
void UIController::gameViewGameResetOp() {
    queue<GameViewGameResetOp>();
}

void UIController::gameViewStartRayOp(BoardPosPtr start, PosListPtr endPosList) {
    queue<GameViewStartRayOp>(std::move(start), std::move(endPosList));
}

void UIController::gameViewShowNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype) {
    queue<GameViewShowNewCandyOp>(row, column, oldtype, newtype);
}

// Absent arguments are forwarded too, so the record itself shows whether the call sets a time or
// only starts the clock.
void UIController::gameViewStartCountDown(OptInt time, std::optional<bool> isInit) {
    queue<GameViewStartCountDownOp>(time, isInit);
}

void UIController::gameViewShowPlayers(BeanUserInfoListPtr playerList) {
    queue<GameViewShowPlayersOp>(std::move(playerList));
}

void UIController::GameViewChangeProgressBarOp(OptInt side, OptInt progress, OptInt score) {
    // The builder's name hides the record class inside the class scope.
    queue<zarvoroot::GameViewChangeProgressBarOp>(side, progress, score);
}

void UIController::gameViewInitOutPutListOp(PosListPtr posList) {
    // Must run before the move below, which may leave posList empty. Returning here also leaves
    // opTotal_ unchanged.
    if (!posList || posList->empty()) return;
    queue<GameViewShowOutPutList>(std::move(posList));
}

void UIController::gameViewShowCombo(OptInt comboType, OptInt side, GameViewComboDataPtr data) {
    queue<GameViewShowComboOp>(comboType, side, std::move(data));
}

void UIController::gameViewShowStepReward(BoardPosPtr pos) {
    queue<GameViewStepRewardOp>(std::move(pos));
}

// Fixes the flight kind and passes the candy's type on, so the caller supplies only what was
// collected and where.
void UIController::gameViewShowCollectCandy(BoardPosPtr pos, OptInt type) {
    queue<GameViewShowCollectInfoOp>(kCollectCandy, type, std::move(pos));
}

void UIController::gameViewShowCollectObstacle(BoardPosPtr pos, OptInt type) {
    queue<GameViewShowCollectInfoOp>(kCollectObstacle, type, std::move(pos));
}

// The caller has no type to give for grass, so the record's type field is filled with 1; boxes do
// the same.
void UIController::gameViewShowCollectGrass(BoardPosPtr pos) {
    queue<GameViewShowCollectInfoOp>(kCollectGrass, 1, std::move(pos));
}

void UIController::gameViewShowCollectBox(BoardPosPtr pos) {
    queue<GameViewShowCollectInfoOp>(kCollectBox, 1, std::move(pos));
}

// The caller chooses collectType here, whereas the four builders above set the kind themselves.
void UIController::gameViewShowCollectFinish(OptInt collectType, OptInt type) {
    queue<GameViewShowCollectFinishOp>(collectType, type);
}

void UIController::gameViewHideRayShow(BoardPosPtr pos) {
    queue<GameViewHideRayShowOp>(std::move(pos));
}

void UIController::gameViewShowRayToRayBomb(BoardPosPtr pos) {
    queue<GameViewShowRayToRayBombOp>(std::move(pos));
}

void UIController::gameViewShowGrass(PosListPtr posList, OptInt aniType) {
    queue<GameViewShowGrass>(std::move(posList), aniType);
}

// Without the check, a board with no turntables would still produce a record with nothing to show.
void UIController::gameViewShowTurntable(BeanTurntableListPtr list) {
    if (!list || list->empty()) return;
    queue<GameViewShowTurntableOp>(std::move(list));
}

// No emptiness check here: an absent or empty list still queues a record.
void UIController::gameViewShowBoxes(BeanBoxListPtr list) {
    queue<GameViewShowBox>(std::move(list));
}

void UIController::gameViewShowBoxAni(BoardPosPtr boxPos, OptInt aniType) {
    queue<GameViewShowBoxAni>(std::move(boxPos), aniType);
}

}  // namespace zarvoroot
