#pragma once
// The one road from the game's logic to the game screen: takes a list of view operations drained from
// the match controller's queue and turns each record, in list order, into one call on its GameDrawer.
// Making it hands the match controller to the screen as the receiver of every screen callback.
#include <memory>

#include "zarvoroot/Pralix/Script/GameLogic/GameDrawer.h"
#include "zarvoroot/Pralix/Script/GameLogic/UIController.h"

namespace zarvoroot {

class CommandController {
  public:
    explicit CommandController(std::weak_ptr<GameRenderCallback> gamerController);

    // Walks the list in order. A record without an operation code ends the walk (it and the records
    // after it are dropped); a code without a handler is skipped.
    void handleOpeartion(const UIController::OpList& opInfos);

    // One handler per code: reads the record's fields (absent when the record is not of the code's
    // class) and calls the drawer.
    void handleOpeartionInitBoard(const GameViewOp& op);
    void handleOpeartionInitCandy(const GameViewOp& op);
    void handleOpeartionSwapCandy(const GameViewOp& op);
    void handleOpeartionSigleCandyBomb(const GameViewOp& op);
    void handleOpeartionCandyDrop(const GameViewOp& op);
    void handleOpeartionShowSpecialCandy(const GameViewOp& op);
    void handleOpeartionRayCandyBomb(const GameViewOp& op);
    void handleOpeartionInitBarrier(const GameViewOp& op);
    void handleOpeartionBarrierBomb(const GameViewOp& op);
    void handleOpeartionShowMoveTip(const GameViewOp& op);
    void handleOpeartionShowCandyNormal(const GameViewOp& op);
    void handleOpeartionShowGameInfo(const GameViewOp& op);
    void handleOpeartionUpdateUserTime(const GameViewOp& op);
    void handleOpeartionUpdateUserStep(const GameViewOp& op);
    void handleOpeartionUpdateUserScore(const GameViewOp& op);
    void handleOpeartionUpdateUserCollectInfo(const GameViewOp& op);
    void handleOpeartionUpdateUserCollectObstacleInfo(const GameViewOp& op);
    void handleOpeartionUpdateUserCollectGrassInfo(const GameViewOp& op);
    void handleOpeartionUpdateUserCollectBoxInfo(const GameViewOp& op);
    void handleOpeartionShowGameOverInfo(const GameViewOp& op);
    void handleOpeartionShowBanner(const GameViewOp& op);
    void handleOpeartionShowScore(const GameViewOp& op);
    void handleOpeartionGameReset(const GameViewOp& op);
    void handleOpeartionStartRay(const GameViewOp& op);
    void handleOpeartionShowNewCandy(const GameViewOp& op);
    void handleOpeartionStartCountDown(const GameViewOp& op);
    void handleOpeartionShowPlayers(const GameViewOp& op);
    void handleOpeartionChangeProgressBar(const GameViewOp& op);
    void handleOpeartionShowOutPutList(const GameViewOp& op);
    void handleOpeartionShowCombo(const GameViewOp& op);
    void handleOpeartionShowStepReward(const GameViewOp& op);
    void handleOpeartionShowCollectInfo(const GameViewOp& op);
    void handleOpeartionShowCollectFinishInfo(const GameViewOp& op);
    void handleOpeartionHideRayShow(const GameViewOp& op);
    void handleOpeartionShowRayToRayBomb(const GameViewOp& op);
    void handleOpeartionShowGrass(const GameViewOp& op);
    void handleOpeartionShowTurntable(const GameViewOp& op);
    void handleOpeartionShowBox(const GameViewOp& op);
    void handleOpeartionShowBoxAni(const GameViewOp& op);

    GameDrawer& drawer() { return drawer_; }

  private:
    // False when the code has no handler.
    bool dispatch(int opType, const GameViewOp& op);

    GameDrawer drawer_;
};

}  // namespace zarvoroot
