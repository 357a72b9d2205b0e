#pragma once
// Forwards each render command, with the fields of its view operation as arguments, to the game screen's
// render controller (g_game_interface). Holds no state of a game; without a screen nothing happens.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"

namespace zarvoroot {

class GameDrawer {
  public:
    using OptInt = std::optional<int64_t>;

    // Makes `controller` the receiver of every screen callback and of the one-second logic tick.
    void updateController(std::weak_ptr<GameRenderCallback> controller);

    // The screen takes the grid first.
    void initBoard(OptInt row, OptInt column, const BeanGridPtr<BeanSubBoard>& boardInfos, OptInt vstype);
    void initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos);
    void swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    void sigleCandyBomb(const BombListPtr& posList);
    void candyDropTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                        const BoardPosPtr& endPos, OptInt type, OptInt subtype);
    void showSpecialCandy(const BoardPosPtr& pos, OptInt candyType, OptInt specialType);
    void rayCandyBomb(const BeanBombInfoPtr& startBombInfo, const PosListPtr& posList);
    void initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList);
    void barrierBomb(const BeanBarrierListPtr& barrInfoList);
    // One screen call per listed position, in list order.
    void showMoveTip(OptInt type, const PosListPtr& posList);
    void setCandyNormalByPosList(const PosListPtr& posList);
    void showWinGameInfo(OptInt level, OptInt step, OptInt score, const BeanCountMapPtr& collectCandyInfo,
                         const BeanCountMapPtr& collectObstacleInfo,
                         const BeanStarListPtr& adventureStarProgressInfo,
                         const std::optional<GameViewGrassGoal>& grassObj,
                         const std::optional<GameViewBoxGoal>& boxObj);
    // The clock.
    void updateUserTime(OptInt time);
    void updateUserStep(OptInt step);
    void updateUserScore(OptInt score);
    void updateUserCollectInfo(const BeanCountMapPtr& collectInfo);
    void updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo);
    void updateUserCollectGrassInfo(OptInt collectInfo);
    void updateUserCollectBoxInfo(OptInt collectInfo);
    void showGameOverInfo(std::optional<bool> iswin);
    void showBanner(OptInt type);
    void showAddScore(const BoardPosPtr& pos, OptInt score);
    void reset();
    void startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList);
    void showNewCandy(OptInt row, OptInt column, OptInt oldType, OptInt newType);
    void startCountDown(OptInt time, std::optional<bool> isInit);
    void showPlayers(const BeanUserInfoListPtr& playerList);
    void changebarProgress(OptInt side, OptInt progress, OptInt score);
    void showOutPutList(const PosListPtr& posList);
    void showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data);
    void showStepReward(const BoardPosPtr& pos);
    void showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos);
    void showCollectFinishAni(OptInt collectType, OptInt type);
    void hideRayShow(const BoardPosPtr& pos);
    void showRayToRayBomb(const BoardPosPtr& pos);
    void showGrass(const PosListPtr& posList, OptInt aniType);
    void showTurntable(const BeanTurntableListPtr& list);
    void showBoxes(const BeanBoxListPtr& boxList);
    void showBoxAni(const BoardPosPtr& boxPos, OptInt aniType);
};

}  // namespace zarvoroot
