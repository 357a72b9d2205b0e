#pragma once
// The game screen's one entry: the frame drives its lifecycle, the match controller's render interface
// calls one view method per view operation, and the widget facades ask it for the callback receiver
// when an animation ends. It owns the six backgrounds and the widget facades, decides which facade a
// call goes to and which calls depend on the game mode, and runs the facades' preload, initialise,
// update and clear steps in fixed orders. It publishes itself as g_game_interface while it lives.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Avatar/AvatarInter.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/BannerInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/GridBarrierInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/BoardInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Box/BoxInter.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/CandyInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Clock/ClockInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Combo/ComboInter.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/GameInfoInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Grass/GrassInter.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/MultiplePartAniShow/MultiplePartAniShowInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/ProgressBar/ProgressBarInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Ray/RayInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Score/ScoreInterface.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseTextNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"

namespace zarvoroot {

class GameRenderController : public GameRenderInterface,
                             public std::enable_shared_from_this<GameRenderController> {
  public:
    enum BackgroundKey {
        background,
        topbackground,
        bottombackground,
        vsbackground,
        vstopbackground,
        vsbottombackground
    };

    GameRenderController();
    ~GameRenderController() override;
    GameRenderController(const GameRenderController&) = delete;
    GameRenderController& operator=(const GameRenderController&) = delete;

    void Preload() override;
    // Builds the screen on the first call only.
    void OnWindowCreated() override;
    void OnUpdate(double def) override;
    // To the touch dispatcher, then every touch batch starts hiding the guide banner.
    void OnTouch(const engine::TouchInfo& touchinfo) override;
    void Exit() override {}

    void setCallBack(std::weak_ptr<GameRenderCallback> cb) override;
    std::shared_ptr<GameRenderCallback> getCallback() const override;

    void setGameVSType(OptInt vsType);
    void hideAllBg();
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
    void showCandyRowBomb(const BoardPosPtr& pos);
    void showCandyColumnBomb(const BoardPosPtr& pos);
    void showWinGameInfo(OptInt level, OptInt step, OptInt score, const BeanCountMapPtr& collectCandyInfo,
                         const BeanCountMapPtr& collectObstacleInfo,
                         const BeanStarListPtr& adventureStarProgressInfo,
                         const std::optional<GameViewGrassGoal>& grassObj,
                         const std::optional<GameViewBoxGoal>& boxObj) override;
    void changeTime(OptInt time) override;
    void updateUserTime(OptInt) {}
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
    void turntableAni(const BoardPosPtr& pos, OptInt type) override;
    void showRayCandy(const BeanBombInfoPtr& bombInfo) override;

    // State, for the runner and tests.
    OptInt vsType() const { return vsType_; }
    bool uiInit() const { return _ui_init; }
    bool bgCreated() const { return _bg_created; }
    // A background picture, or nullptr before they are made.
    const BaseImageNode* backgroundImage(BackgroundKey key) const { return backgrounds_[key].get(); }
    // The tiny text, or nullptr once it was dropped.
    const BaseTextNode* tinyText() const { return _useless_num.get(); }
    // True while a facade still has an effect to end.
    bool busy() const;

    // The facades in the orders the screen runs their steps; a reset hides the backgrounds between
    // its two clear lists.
    const std::vector<ScreenFacade*>& preloadOrder() const { return preloadOrder_; }
    const std::vector<ScreenFacade*>& initializeOrder() const { return initializeOrder_; }
    const std::vector<ScreenFacade*>& updateOrder() const { return updateOrder_; }
    const std::vector<ScreenFacade*>& clearOrder() const { return clearOrder_; }
    const std::vector<ScreenFacade*>& lateClearOrder() const { return lateClearOrder_; }

    CandyInterface& candies() { return candy_; }
    BoardInterface& board() { return board_; }
    GridBarrierInterface& barriers() { return barrier_; }
    BoxInter& boxes() { return box_; }
    GrassInter& grass() { return grass_; }
    GameTipInterface& tips() { return tips_; }
    BannerInterface& banners() { return banner_; }
    RayInterface& rays() { return ray_; }
    MultiplePartAniShowInterface& effects() { return multi_; }
    ComboInter& combos() { return combo_; }
    ScoreInterface& scores() { return score_; }
    GameInfoInterface& gameInfo() { return gameInfo_; }
    ProgressBarInterface& progressBars() { return progressBar_; }
    ClockInterface& clock() { return clock_; }
    AvatarInter& avatars() { return avatar_; }

  private:
    bool levelPlay() const { return vsType_ == GameConstants::vstype::GAME_VS_LOCAL; }
    void createBackgrounds();
    void placeBackgrounds();
    void showBackground(BackgroundKey key, bool show);

    std::weak_ptr<GameRenderCallback> callBack;
    OptInt vsType_;
    bool _bg_created = false;
    bool _ui_init = false;
    // A one-point text that works around a crash of some low-end devices on entering the game page.
    std::unique_ptr<BaseTextNode> _useless_num;
    std::array<std::unique_ptr<BaseImageNode>, 6> backgrounds_;
    // The touch dispatcher of the screen, published as g_touchEventManage_interface from the preload on.
    BaseTouchEvent touch_;

    CandyInterface candy_;
    RayInterface ray_;
    GameInfoInterface gameInfo_;
    ScoreInterface score_;
    BoardInterface board_;
    ProgressBarInterface progressBar_;
    GameTipInterface tips_;
    ComboInter combo_;
    BoxInter box_;
    MultiplePartAniShowInterface multi_{box_};
    GrassInter grass_;
    GridBarrierInterface barrier_;
    BannerInterface banner_{board_};
    ClockInterface clock_;
    AvatarInter avatar_;

    std::vector<ScreenFacade*> preloadOrder_, initializeOrder_, updateOrder_, clearOrder_, lateClearOrder_;
};

}  // namespace zarvoroot
