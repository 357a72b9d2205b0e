/*
 * Wraps one render interface in another of the same type, so game code that calls through the
 * global pointer needs no change when a recorder stands in between. The recorder holds no game
 * state: what it keeps is the wrapped screen and the observer, and questions such as getCallback()
 * are answered by the screen. The observer can be set or replaced at any point after construction,
 * and calls made before that leave no record.
 */
#pragma once
// A render controller in front of another that hands every call it passes on (all but the per-frame
// update) to an observer as {"screen":NAME,"args":[...]}, the record the headless screen keeps, so the
// runner can show the calls the game makes on its real screen. Without an observer the arguments are
// not even written out. It is the installed screen, g_game_interface, while it lives.
#include <functional>
#include <memory>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

// Copying is ruled out because the global pointer names one particular object, and its destructor
// clears that pointer by comparing addresses.
class ScreenCallRecorder : public GameRenderInterface {
  public:
    using Observer = std::function<void(const Json& call)>;

    // Installs the object as a side effect, so creating a recorder is enough to redirect the
    // game's calls.
    explicit ScreenCallRecorder(std::shared_ptr<GameRenderInterface> screen);
    ~ScreenCallRecorder() override;
    ScreenCallRecorder(const ScreenCallRecorder&) = delete;
    ScreenCallRecorder& operator=(const ScreenCallRecorder&) = delete;

    // Replaces the earlier observer; an empty function turns recording off again. The observer
    // runs inside the game's call and before the screen acts, so slow work in it delays that call.
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // The wrapped screen itself. Calls made directly on it bypass the observer. The reference is
    // good for as long as something owns the screen, and the recorder is one such owner.
    GameRenderInterface& screen() const { return *screen_; }

    void Preload() override;
    void OnWindowCreated() override;
    // Goes straight to the screen, which keeps the frame rate of updates from flooding the record.
    void OnUpdate(double def) override { screen_->OnUpdate(def); }
    void OnTouch(const engine::TouchInfo& touchinfo) override;
    void Exit() override;

    void setCallBack(std::weak_ptr<GameRenderCallback> cb) override;
    // Asks the screen, as setCallBack() stores the callback there and nowhere here.
    std::shared_ptr<GameRenderCallback> getCallback() const override { return screen_->getCallback(); }

    void reset() override;
    void initBoard(const BeanGridPtr<BeanSubBoard>& gridInfos, OptInt maxRow, OptInt maxCol,
                   OptInt type) override;
    void initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos) override;
    void initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) override;
    void swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) override;
    void showCandyBomb(const BombListPtr& bombInfoList) override;
    void startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                             const BoardPosPtr& endPos, OptInt type, OptInt subtype) override;
    void showSpecialCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) override;
    void startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList) override;
    void hideRayShow(const BoardPosPtr& pos) override;
    void showRayToRayBomb(const BoardPosPtr& pos) override;
    void showNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype) override;
    void showBarrierBomb(const BeanBarrierListPtr& barrInfoList) override;
    void showMoveTip(OptInt type, const BoardPosPtr& pos) override;
    void setCandyNormalByPosList(const PosListPtr& posList) override;
    void showWinGameInfo(OptInt level, OptInt step, OptInt score, const BeanCountMapPtr& collectCandyInfo,
                         const BeanCountMapPtr& collectObstacleInfo,
                         const BeanStarListPtr& adventureStarProgressInfo,
                         const std::optional<GameViewGrassGoal>& grassObj,
                         const std::optional<GameViewBoxGoal>& boxObj) override;
    void changeTime(OptInt time) override;
    void updateUserStep(OptInt step) override;
    void updateUserScore(OptInt score) override;
    void updateUserCollectInfo(const BeanCountMapPtr& collectInfo) override;
    void updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo) override;
    void updateUserCollectGrassInfo(OptInt number) override;
    void updateUserCollectBoxInfo(OptInt number) override;
    void showGameOverInfo(std::optional<bool> isWin) override;
    void showBanner(OptInt type) override;
    void showScore(const BoardPosPtr& pos, OptInt score) override;
    void startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) override;
    void startCountDown(OptInt time, std::optional<bool> isInit) override;
    void showPlayers(const BeanUserInfoListPtr& playList) override;
    void changebarProgress(OptInt side, OptInt progress, OptInt score) override;
    void showOutPutList(const PosListPtr& posList) override;
    void showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data) override;
    void showStepReward(const BoardPosPtr& pos) override;
    void showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos) override;
    void showCollectFinishAni(OptInt collectType, OptInt type) override;
    void showGrass(const PosListPtr& posList, OptInt aniType) override;
    void showTurntable(const BeanTurntableListPtr& list) override;
    void showBoxes(const BeanBoxListPtr& list) override;
    void showBoxAni(const BoardPosPtr& boxPos, OptInt aniType) override;
    void turntableAni(const BoardPosPtr& pos, OptInt type) override { screen_->turntableAni(pos, type); }
    void showRayCandy(const BeanBombInfoPtr& bombInfo) override { screen_->showRayCandy(bombInfo); }

  private:
    // args is a callable that builds the JSON array, not the array itself. It runs only when there
    // is an observer, so large grids cost nothing to pass along otherwise. It is a template
    // parameter so that the lambda needs no std::function around it.
    template <class Args>
    void note(const char* name, Args args) {
        if (observer_) observer_(Json{{"screen", name}, {"args", args()}});
    }

    // Shared with whoever else holds the screen, and kept until the recorder is destroyed.
    std::shared_ptr<GameRenderInterface> screen_;
    // Empty until setObserver() is called, which note() reads as "do not record".
    Observer observer_;
};

}  // namespace zarvoroot
