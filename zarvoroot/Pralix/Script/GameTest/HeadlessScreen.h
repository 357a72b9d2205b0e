#pragma once
// A game screen without pictures, for the tests and the runner's headless mode: it offers every
// render-controller method, keeps the little widget state the methods act on (candy widgets by cell,
// obstacle stacks, the goal panel's slots, the versus type, clock, bars, grass, boxes and turntables)
// and raises the callbacks the game relies on. Every animation lasts one frame per stage: its callback
// comes in a later OnUpdate, except where the screen answers during the call, as the game screen does
// (an explosion without a part before its blast reports its first event at once, and a collect flight
// without a goal slot to fly to lands at once). It records every call it receives (all but the
// per-frame update) as {"screen":NAME,"args":[...]} while recording is on (the default); an observer
// sees every call either way. With neither, the calls' arguments are not even written out.
// It publishes itself as g_game_interface and as the board facade while it lives.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class HeadlessScreen : public GameRenderInterface,
                       public BoardFacade,
                       public std::enable_shared_from_this<HeadlessScreen> {
  public:
    using Cell = std::pair<int64_t, int64_t>;
    enum class Look { Resting, Hint, Highlight };

    struct CandyWidget {
        int64_t type = 0;
        int64_t subtype = 0;
        Look look = Look::Resting;
    };
    using CandyWidgetPtr = std::shared_ptr<CandyWidget>;

    // One target line of the goal panel: kind 1 candies, 2 obstacles, 3 grass, 4 boxes.
    struct GoalSlot {
        int64_t target = 0;
        int64_t shown = 0;
    };

    HeadlessScreen();
    ~HeadlessScreen() override;
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // The frame's calls.
    void Preload() override;
    void OnWindowCreated() override;
    // Advances the animations by one frame and raises the callbacks that are due.
    void OnUpdate(double def) override;
    void OnTouch(const engine::TouchInfo& touchinfo) override;
    void Exit() override;

    void setCallBack(std::weak_ptr<GameRenderCallback> cb) override;
    std::shared_ptr<GameRenderCallback> getCallback() const override;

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

    // The board facade: cells of 77 design pixels, the board horizontally centred, its top edge 384
    // (level play) or 369 (duel) design pixels below the top of the screen.
    engine::Vec3 getBasePoint(int64_t row, int64_t column) override;
    BoardCell getBoardPointByPos(const engine::Vec3& point) override;

    // Every call received so far, oldest first; an observer sees each as it comes.
    const std::vector<Json>& calls() const { return calls_; }
    std::vector<Json> callsNamed(const std::string& name) const;
    // Drops the calls with their storage.
    void clearCalls() { std::vector<Json>().swap(calls_); }
    // Off, the screen keeps no calls; the observer still sees them.
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    void setObserver(std::function<void(const Json&)> observer) { observer_ = std::move(observer); }

    // Widget state.
    std::optional<int64_t> versusType() const { return vsType_; }
    int64_t boardRows() const { return rows_; }
    int64_t boardColumns() const { return columns_; }
    const CandyWidget* candyAt(int64_t row, int64_t column) const;
    // The obstacle layers shown at the cell, in order; empty for none.
    std::vector<int64_t> obstaclesAt(int64_t row, int64_t column) const;
    const std::map<std::pair<int64_t, int64_t>, GoalSlot>& goalSlots() const { return goalSlots_; }
    std::optional<int64_t> clock() const { return clock_; }
    bool clockRunning() const { return clockRunning_; }
    bool hasGrass(int64_t row, int64_t column) const { return grass_.count({row, column}) > 0; }
    std::optional<int64_t> shownBanner() const { return banner_; }
    // The avatars as placed, in list order.
    const std::vector<BeanAvatarDetailInfo>& avatars() const { return avatars_; }
    // True while an animation is still to report back.
    bool busy() const { return !animations_.empty(); }
    int64_t frame() const { return frame_; }

    // The board as shown, one line per row, one token per cell: "." an empty cell, "#" a hole, "-" no
    // cell; a colour number with h, v or w for stripes and wrapped candies, "*" a colour bomb; obstacles
    // after a slash (r rope, i ice, I double ice, s stone). Empty before the board is laid out.
    std::string boardText() const;

  private:
    // A widget's running effect: stages run one per frame, from `next` on; the last one raises the
    // callback.
    struct Animation {
        CandyWidgetPtr widget;
        std::vector<std::function<void()>> stages;
        size_t next = 0;
        int64_t due = 0;
        bool birth = false;   // a special candy's birth, reported early by a bomb on the same widget
        bool bomb = false;    // an explosion, reported early by a birth on the same widget
        bool charge = false;  // a colour bomb's charge, which another explosion on the widget leaves alone
        bool done() const { return next >= stages.size(); }
    };
    using AnimationPtr = std::shared_ptr<Animation>;

    // Keeps the call with the arguments the builder writes and shows it to the observer; builds
    // nothing when neither wants it.
    template <class ArgsBuilder>
    void record(const char* name, ArgsBuilder&& args) {
        if (recording_ || observer_) keep(name, args());
    }
    void keep(const char* name, Json args);
    // Runs the action with the receiver, if there is one.
    void answer(const std::function<void(GameRenderCallback&)>& action);
    AnimationPtr animate(std::vector<std::function<void()>> stages, CandyWidgetPtr widget = nullptr);
    // Runs the remaining stages of the widget's animations of that kind now.
    void finishEarly(const CandyWidgetPtr& widget, bool birth);
    // Drops the widget's explosions still playing, their events and ends unreported.
    void dropExplosions(const CandyWidgetPtr& widget);
    CandyWidgetPtr widgetAt(const BoardPosPtr& pos) const;
    // Whether the widget's explosion of that record plays a part before the blast, at whose end the
    // first event comes; without one the event comes as the explosion starts, as on the game screen.
    static bool hasBeforePart(const CandyWidget& widget, const BeanBombInfo& bomb);
    void hideWidget(const CandyWidgetPtr& widget);
    bool levelPlay() const { return vsType_ == GameConstants::vstype::GAME_VS_LOCAL; }
    void breakLayer(int64_t row, int64_t column, int64_t type);

    std::weak_ptr<GameRenderCallback> callback_;
    std::vector<Json> calls_;
    bool recording_ = true;
    std::function<void(const Json&)> observer_;
    bool windowCreated_ = false;
    int64_t frame_ = 0;
    std::vector<AnimationPtr> animations_;
    ToApp toApp_;

    std::optional<int64_t> vsType_;
    int64_t rows_ = 0;
    int64_t columns_ = 0;
    std::map<Cell, int64_t> cells_;
    std::map<Cell, CandyWidgetPtr> candies_;
    std::map<Cell, std::vector<int64_t>> obstacles_;
    std::set<Cell> rayCharges_;
    std::map<std::pair<int64_t, int64_t>, GoalSlot> goalSlots_;
    std::optional<int64_t> panelLevel_, panelStep_, panelScore_, panelScoreTarget_;
    std::map<int64_t, std::pair<OptInt, OptInt>> bars_;
    std::optional<int64_t> clock_;
    bool clockRunning_ = false;
    std::optional<int64_t> banner_;
    std::vector<BeanAvatarDetailInfo> avatars_;
    std::set<Cell> outlets_;
    std::set<Cell> grass_;
    std::map<Cell, std::pair<int64_t, int64_t>> boxes_;  // top-left cell to height and width
    std::map<Cell, int64_t> turntables_;
};

}  // namespace zarvoroot
