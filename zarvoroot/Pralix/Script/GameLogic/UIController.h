#pragma once
// The base of the match controller: the queue of view operations that the rules fill while they work,
// and one builder per kind of record, so that every visible effect is one gameView... call. The game
// controller drains the queue once a frame (and at once for a start or a reset) and hands the records
// to the render command dispatch in the order they were queued.
#include <cstdint>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOps.h"

namespace zarvoroot {

class UIController {
  public:
    using OpList = std::vector<GameViewOpPtr>;
    using OptInt = std::optional<int64_t>;

    UIController() = default;
    virtual ~UIController() = default;

    void addOpInfo(GameViewOpPtr op);
    // Hands over every record queued so far, oldest first; the queue starts empty again at index 1.
    OpList getOpInfos();

    const OpList& opInfos() const { return opInfos_; }
    // The index at which the next record is stored: one more than the number queued.
    int64_t opTotal() const { return opTotal_; }

    void gameViewInitBoardOp(OptInt row, OptInt column, BeanGridPtr<BeanSubBoard> initBoardInfos,
                             OptInt vstype);
    void gameViewInitCandyOp(BeanGridPtr<BeanCandyInfo> initCandyInfos);
    void gameViewSwapCandyOp(BoardPosPtr pos1, BoardPosPtr pos2);
    void gameViewSigleCandyBombOp(BombListPtr posList);
    // Queues nothing: straight falls are always queued as traced ones.
    void gameViewCandyDropOp(BoardPosPtr startPos, BoardPosPtr endPos, OptInt type, OptInt subtype);
    void gameViewCandyDropTraceOp(BeanTraceListPtr traceList, BoardPosPtr startPos, BoardPosPtr endPos,
                                  OptInt type, OptInt subtype);
    void gameViewShowSpecialCandyOp(BoardPosPtr pos, OptInt type, OptInt specialType);
    void gameViewRayCandyBombOp(BeanBombInfoPtr startBombInfo, PosListPtr posList);
    void gameViewInitBarrierOp(BeanGridPtr<BeanGridBarrierInfo> gridBarrList);
    void gameViewBarrierBombOp(BeanBarrierListPtr barrInfoList);
    void gameViewShowMoveTipOp(OptInt type, PosListPtr posList);
    void gameViewShowCandyNormalOp(PosListPtr posList);
    void gameViewShowGameInfoOp(OptInt level, OptInt step, OptInt score, BeanCountMapPtr collectCandyInfo,
                                BeanCountMapPtr collectObstacleInfo,
                                BeanStarListPtr adventureStarProgressInfo,
                                std::optional<GameViewGrassGoal> grassObj,
                                std::optional<GameViewBoxGoal> boxObj);
    void gameViewUpdateUserTimeOp(OptInt time);
    void gameViewUpdateUserStepOp(OptInt step);
    void gameViewUpdateUserScoreOp(OptInt score);
    void gameViewUpdateUserCollectInfoOp(BeanCountMapPtr collectInfo);
    void gameViewUpdateUserCollectObstacleInfoOp(BeanCountMapPtr collectInfo);
    void gameViewUpdateUserCollectGrassInfoOp(OptInt collectInfo);
    void gameViewUpdateUserCollectBoxInfoOp(OptInt collectInfo);
    void gameViewGameOverOp(std::optional<bool> isWin);
    void gameViewShowBannerOp(OptInt type);
    void gameViewShowScore(BoardPosPtr pos, OptInt score);
    void gameViewGameResetOp();
    void gameViewStartRayOp(BoardPosPtr start, PosListPtr endPosList);
    void gameViewShowNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype);
    // With no arguments: starts the clock that an earlier call set.
    void gameViewStartCountDown(OptInt time = std::nullopt, std::optional<bool> isInit = std::nullopt);
    void gameViewShowPlayers(BeanUserInfoListPtr playerList);
    // Spelt like its record class.
    void GameViewChangeProgressBarOp(OptInt side, OptInt progress, OptInt score);
    // Queues nothing for an absent or empty list.
    void gameViewInitOutPutListOp(PosListPtr posList);
    void gameViewShowCombo(OptInt comboType, OptInt side, GameViewComboDataPtr data);
    void gameViewShowStepReward(BoardPosPtr pos);
    void gameViewShowCollectCandy(BoardPosPtr pos, OptInt type);
    void gameViewShowCollectObstacle(BoardPosPtr pos, OptInt type);
    void gameViewShowCollectGrass(BoardPosPtr pos);
    void gameViewShowCollectBox(BoardPosPtr pos);
    void gameViewShowCollectFinish(OptInt collectType, OptInt type);
    void gameViewHideRayShow(BoardPosPtr pos);
    void gameViewShowRayToRayBomb(BoardPosPtr pos);
    void gameViewShowGrass(PosListPtr posList, OptInt aniType);
    // Queues nothing for an absent or empty list.
    void gameViewShowTurntable(BeanTurntableListPtr list);
    void gameViewShowBoxes(BeanBoxListPtr list);
    void gameViewShowBoxAni(BoardPosPtr boxPos, OptInt aniType);

  private:
    template <class Record, class... Args>
    void queue(Args&&... args) {
        addOpInfo(std::make_shared<Record>(std::forward<Args>(args)...));
    }

    OpList opInfos_;
    int64_t opTotal_ = 1;
};

}  // namespace zarvoroot
