#pragma once
// What the game's logic needs of the game screen's render controller: the frame's controller calls, the
// callback receiver, and one method per render command. Every command takes the fields of its view
// operation as they were queued, absent ones included, and decides itself what an absent field means.
// None returns a value; the end of an effect comes back later through the receiver.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanSubBoard.h"
#include "zarvoroot/Pralix/Script/Bean/BeanTurntableInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewGameInfoOp.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewShowComboOp.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderCallback.h"
#include "zarvoroot/common/script/base/RenderControllerInterface.h"

namespace zarvoroot {

class GameRenderInterface : public RenderControllerInterface {
  public:
    using OptInt = std::optional<int64_t>;

    // Keeps the receiver (not owned) and files the one-second timer "callbackTimer" with the main
    // object, whose tick calls timerHandle(1) on the receiver kept at that moment.
    virtual void setCallBack(std::weak_ptr<GameRenderCallback> cb) = 0;
    // The receiver, or nullptr.
    virtual std::shared_ptr<GameRenderCallback> getCallback() const = 0;

    virtual void reset() = 0;
    virtual void initBoard(const BeanGridPtr<BeanSubBoard>& gridInfos, OptInt maxRow, OptInt maxCol,
                           OptInt type) = 0;
    virtual void initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos) = 0;
    virtual void initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) = 0;
    virtual void swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) = 0;
    virtual void showCandyBomb(const BombListPtr& bombInfoList) = 0;
    virtual void startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                     const BoardPosPtr& endPos, OptInt type, OptInt subtype) = 0;
    virtual void showSpecialCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) = 0;
    virtual void startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList) = 0;
    virtual void hideRayShow(const BoardPosPtr& pos) = 0;
    virtual void showRayToRayBomb(const BoardPosPtr& pos) = 0;
    virtual void showNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype) = 0;
    virtual void showBarrierBomb(const BeanBarrierListPtr& barrInfoList) = 0;
    virtual void showMoveTip(OptInt type, const BoardPosPtr& pos) = 0;
    virtual void setCandyNormalByPosList(const PosListPtr& posList) = 0;
    virtual void showWinGameInfo(OptInt level, OptInt step, OptInt score,
                                 const BeanCountMapPtr& collectCandyInfo,
                                 const BeanCountMapPtr& collectObstacleInfo,
                                 const BeanStarListPtr& adventureStarProgressInfo,
                                 const std::optional<GameViewGrassGoal>& grassObj,
                                 const std::optional<GameViewBoxGoal>& boxObj) = 0;
    virtual void changeTime(OptInt time) = 0;
    virtual void updateUserStep(OptInt step) = 0;
    virtual void updateUserScore(OptInt score) = 0;
    virtual void updateUserCollectInfo(const BeanCountMapPtr& collectInfo) = 0;
    virtual void updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo) = 0;
    virtual void updateUserCollectGrassInfo(OptInt number) = 0;
    virtual void updateUserCollectBoxInfo(OptInt number) = 0;
    virtual void showGameOverInfo(std::optional<bool> isWin) = 0;
    virtual void showBanner(OptInt type) = 0;
    virtual void showScore(const BoardPosPtr& pos, OptInt score) = 0;
    virtual void startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) = 0;
    virtual void startCountDown(OptInt time, std::optional<bool> isInit) = 0;
    virtual void showPlayers(const BeanUserInfoListPtr& playList) = 0;
    virtual void changebarProgress(OptInt side, OptInt progress, OptInt score) = 0;
    virtual void showOutPutList(const PosListPtr& posList) = 0;
    virtual void showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data) = 0;
    virtual void showStepReward(const BoardPosPtr& pos) = 0;
    virtual void showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos) = 0;
    virtual void showCollectFinishAni(OptInt collectType, OptInt type) = 0;
    virtual void showGrass(const PosListPtr& posList, OptInt aniType) = 0;
    virtual void showTurntable(const BeanTurntableListPtr& list) = 0;
    virtual void showBoxes(const BeanBoxListPtr& list) = 0;
    virtual void showBoxAni(const BoardPosPtr& boxPos, OptInt aniType) = 0;

    // Called by the screen's own facades: the turntable tips turn a block, the candy facade starts a
    // colour bomb's glow. A screen without those facades has nothing to do.
    virtual void turntableAni(const BoardPosPtr& /*pos*/, OptInt /*type*/) {}
    virtual void showRayCandy(const BeanBombInfoPtr& /*bombInfo*/) {}
};

}  // namespace zarvoroot
