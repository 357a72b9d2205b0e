/*
 * Carries out the match's view operations by handing them to the widget facades, after dropping
 * some calls that lack an argument or don't fit the game mode. The mode in vsType_ is set by
 * setGameVSType, which initBoard calls, and the goal panel, avatars and progress calls depend on
 * it. Preload and OnWindowCreated build the screen, OnUpdate then drives the animations, and reset
 * empties the facades for another game. Results flow back through a weakly held receiver, which
 * also gets a tick each second.
 */
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace layer = UIGlobal::layer_num;

// First argument of setConllectInfo, naming the kind of goal that a count belongs to.
constexpr int64_t kCandyGoal = 1, kObstacleGoal = 2, kGrassGoal = 3, kBoxGoal = 4;

}  // namespace

// The lists point at this object's own members, so they hold only while the object stays in place.
// updateOrder_ also decides which facades busy() asks: one left out of it is neither animated nor
// waited for, as with board_ and avatar_.
GameRenderController::GameRenderController()
    : preloadOrder_{&candy_, &ray_, &gameInfo_},
      initializeOrder_{&candy_,       &ray_,  &gameInfo_, &score_, &board_,
                       &progressBar_, &tips_, &combo_,    &multi_, &grass_},
      updateOrder_{&candy_, &ray_,   &barrier_,  &banner_, &score_, &progressBar_, &combo_,
                   &tips_,  &clock_, &gameInfo_, &multi_,  &grass_, &box_},
      clearOrder_{&board_,       &candy_, &barrier_, &ray_,   &gameInfo_, &avatar_,
                  &progressBar_, &clock_, &tips_,    &combo_, &multi_,    &banner_},
      lateClearOrder_{&grass_, &box_} {
    g_game_interface = this;
}

// Each global is cleared only if it still points here, so a newer screen that has already
// published itself keeps its entry.
GameRenderController::~GameRenderController() {
    if (g_game_interface == this) g_game_interface = nullptr;
    if (g_touchEventManage_interface == &touch_) g_touchEventManage_interface = nullptr;
}

void GameRenderController::createBackgrounds() {
    // Rows must follow the order of BackgroundKey, because the row index becomes the index into
    // backgrounds_ that the enum is used for.
    const std::array<std::pair<const char*, int>, 6> made = {{
        {UIGlobal::background, layer::L_N_BACKGROUND},
        {UIGlobal::topbackground, layer::L_N_TOP_BACKGROUND},
        {UIGlobal::bottombackground, layer::L_N_BOTTOM_BACKGROUND},
        {UIGlobal::vsbackground, layer::L_N_BACKGROUND},
        {UIGlobal::vstopbackground, layer::L_N_TOP_BACKGROUND_PK},
        {UIGlobal::vsbottombackground, layer::L_N_BOTTOM_BACKGROUND},
    }};
    for (size_t i = 0; i < made.size(); ++i) {
        backgrounds_[i] = std::make_unique<BaseImageNode>();
        backgrounds_[i]->CreateResource(made[i].first);
        backgrounds_[i]->SetLayer(made[i].second);
    }
    _bg_created = true;
}

void GameRenderController::placeBackgrounds() {
    const float h = static_cast<float>(baseConstants().screenhight);
    // Gives the centre of a band that touches the top edge (`edge` 1) or the bottom edge (-1),
    // with y measured from the screen's middle. With h = 1000 and a scaled height of 380, the top
    // band sits at 500 - 190 = 310; a scaled height of 214 at the bottom gives -(500 - 107) =
    // -393.
    auto band = [h](double designHeight, float edge) {
        return engine::Vec3(0.0f, edge * (h / 2 - static_cast<float>(gScale(designHeight)) / 2), 0.0f);
    };
    backgrounds_[background]->SetLocalPosition(engine::Vec3(0.0f));
    backgrounds_[topbackground]->SetLocalPosition(band(380, 1));
    backgrounds_[bottombackground]->SetLocalPosition(band(214, -1));
    backgrounds_[vsbackground]->SetLocalPosition(engine::Vec3(0.0f));
    backgrounds_[vstopbackground]->SetLocalPosition(band(365, 1));
    backgrounds_[vsbottombackground]->SetLocalPosition(band(177, -1));
    // Placing shows nothing; setGameVSType picks the three pictures of the mode.
    hideAllBg();
}

void GameRenderController::Preload() {
    g_touchEventManage_interface = &touch_;
    touch_.Initialize();
    createBackgrounds();
    hideAllBg();
    for (ScreenFacade* f : preloadOrder_) f->preload();
}

void GameRenderController::OnWindowCreated() {
    // The flag is set before the work, so a window created later keeps the screen as it stands.
    if (_ui_init) return;
    _ui_init = true;
    if (auto* w = engine::World::currentOrNull()) seedRandom(static_cast<uint64_t>(w->wallClockSeconds()));
    // Clears the facades before they are initialised. This may run before any background exists,
    // which hideAllBg allows for by skipping null entries.
    reset();
    // Pictures made by Preload are reused; they are made here only if it did not run.
    if (!_bg_created) createBackgrounds();
    placeBackgrounds();
    for (ScreenFacade* f : initializeOrder_) f->initialize();
    if (g_callbackhandle) g_callbackhandle->doRegisterToTimerSystem();
    // Stays until the first updateUserScore call drops it.
    _useless_num = std::make_unique<BaseTextNode>();
    _useless_num->CreateResource(".", 2, engine::Vec4(0, 200, 0, 10), UIGlobal::font::default_font, 100);
    _useless_num->SetLocalPosition(engine::Vec3(0.0f));
    _useless_num->SetShow(true);
    // Level play is the starting mode until initBoard brings the real one. It comes last because
    // it shows backgrounds and clears the progress bar, which have to be set up by then.
    setGameVSType(gc::vstype::GAME_VS_LOCAL);
}

void GameRenderController::OnUpdate(double def) {
    for (ScreenFacade* f : updateOrder_) f->update(def);
}

void GameRenderController::OnTouch(const engine::TouchInfo& touchinfo) {
    touch_.OnTouch(touchinfo);
    banner_.hideBanner();
}

void GameRenderController::setCallBack(std::weak_ptr<GameRenderCallback> cb) {
    // Held weakly, so the screen never keeps the match alive. It is stored even without a main
    // object; only the tick is then missing.
    callBack = std::move(cb);
    if (!g_callbackhandle) return;
    // The timer's copy must not keep the screen alive, so it is locked at each tick.
    // weak_from_this needs a screen owned by a shared_ptr; otherwise the pointer is empty and the
    // ticks do nothing.
    std::weak_ptr<GameRenderController> self = weak_from_this();
    g_callbackhandle->registerTimerCallback(1, "callbackTimer", [self](const std::any&) {
        auto screen = self.lock();
        if (!screen) return;
        // The receiver is looked up at every tick, so one set later gets the ticks too. The
        // interval passed is the fixed period of 1, not a measured time.
        if (auto receiver = screen->getCallback()) receiver->timerHandle(1);
        debug_log("interval = 1");
    });
}

std::shared_ptr<GameRenderCallback> GameRenderController::getCallback() const {
    return callBack.lock();
}

bool GameRenderController::busy() const {
    for (const ScreenFacade* f : updateOrder_)
        if (f->busy()) return true;
    return false;
}

void GameRenderController::hideAllBg() {
    for (auto& bg : backgrounds_)
        if (bg) bg->SetShow(false);
}

void GameRenderController::showBackground(BackgroundKey key, bool show) {
    if (backgrounds_[key]) backgrounds_[key]->SetShow(show);
}

// Hides everything first so that the pictures of two modes never show together, and stores the
// mode before levelPlay() reads it. Every value but GAME_VS_LOCAL, an empty one included, gets the
// PK look.
void GameRenderController::setGameVSType(OptInt vsType) {
    hideAllBg();
    vsType_ = vsType;
    if (levelPlay()) {
        showBackground(background, true);
        showBackground(topbackground, true);
        showBackground(bottombackground, true);
        progressBar_.clear();
    } else {
        showBackground(vsbackground, true);
        showBackground(vstopbackground, true);
        showBackground(vsbottombackground, true);
        progressBar_.showProgress();
        // The goal panel belongs to level play, so whatever it still shows is removed here.
        gameInfo_.clear();
    }
}

// Leaves vsType_ alone but hides all backgrounds, so the screen stays without them until
// setGameVSType runs again, normally through initBoard.
void GameRenderController::reset() {
    for (ScreenFacade* f : clearOrder_) f->clear();
    hideAllBg();
    for (ScreenFacade* f : lateClearOrder_) f->clear();
}

void GameRenderController::initBoard(const BeanGridPtr<BeanSubBoard>& gridInfos, OptInt maxRow, OptInt maxCol,
                                     OptInt type) {
    // Must come before the drawing calls of a new game, since later ones such as showWinGameInfo
    // and showPlayers test the mode set here.
    setGameVSType(type);
    const int64_t rows = maxRow.value_or(0);
    const double cell = gScale(UIGlobal::grid_width);
    // The board's centre depends on the mode and the number of rows; missing values count as 0.
    board_.initBoard(cell, gScale(UIGlobal::grid_height), gridInfos,
                     BoardInterface::boardCentre(type.value_or(0), rows), rows, maxCol.value_or(0));
}

void GameRenderController::initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos) {
    candy_.initCandyInfo(candyInfos);
}

void GameRenderController::initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) {
    barrier_.initBarrierList(gridBarrList);
}

void GameRenderController::swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (pos1 && pos2) candy_.swapCandy(pos1, pos2);
}

void GameRenderController::showCandyBomb(const BombListPtr& bombInfoList) {
    candy_.showCandyBomb(bombInfoList);
}

void GameRenderController::startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                               const BoardPosPtr& endPos, OptInt type, OptInt subtype) {
    // A request dropped here starts no animation, so no dropCandyDidFinish follows from it.
    if (!traceList || traceList->empty() || !startPos || !endPos) return;
    candy_.startDropCandyTrace(traceList, startPos, endPos, type, subtype);
}

void GameRenderController::showSpecialCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) {
    // A null position or empty value is logged as 0 but passed on unchanged.
    debug_log("showSpecialCandy row = %d; column = %d; type = %d; specialType = %d", pos ? pos->row : 0,
              pos ? pos->column : 0, type.value_or(0), specialType.value_or(0));
    candy_.showSpecCandy(pos, type, specialType);
}

// Drawn by multi_, unlike startRay, which goes to ray_.
void GameRenderController::startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList) {
    multi_.startCandyRay(startBombInfo, endPosList);
}

void GameRenderController::hideRayShow(const BoardPosPtr& pos) {
    multi_.hideRayShow(pos);
}

void GameRenderController::showRayToRayBomb(const BoardPosPtr& pos) {
    multi_.showRayToRayBomb(pos);
}

void GameRenderController::showNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype) {
    candy_.showNewCandyType(row, column, oldtype, newtype);
}

void GameRenderController::showBarrierBomb(const BeanBarrierListPtr& barrInfoList) {
    barrier_.showBarrierBomb(barrInfoList);
}

void GameRenderController::showMoveTip(OptInt type, const BoardPosPtr& pos) {
    candy_.showMoveTip(type, pos);
}

void GameRenderController::setCandyNormalByPosList(const PosListPtr& posList) {
    if (posList) candy_.setCandyNormalByPosList(posList);
}

void GameRenderController::showCandyRowBomb(const BoardPosPtr& pos) {
    if (pos) candy_.showCandyRowBomb(pos);
}

void GameRenderController::showCandyColumnBomb(const BoardPosPtr& pos) {
    if (pos) candy_.showCandyColumnBomb(pos);
}

void GameRenderController::showWinGameInfo(OptInt level, OptInt step, OptInt score,
                                           const BeanCountMapPtr& collectCandyInfo,
                                           const BeanCountMapPtr& collectObstacleInfo,
                                           const BeanStarListPtr& adventureStarProgressInfo,
                                           const std::optional<GameViewGrassGoal>& grassObj,
                                           const std::optional<GameViewBoxGoal>& boxObj) {
    if (!levelPlay()) return;
    // The player's score starts at 0; the `score` parameter is the goal to reach and goes to
    // initTarget.
    gameInfo_.setUserScore(0);
    gameInfo_.showAdventureProgressBar(adventureStarProgressInfo);
    gameInfo_.setGradeInfo(level);
    gameInfo_.setUserStep(step);
    gameInfo_.initTarget(score, collectCandyInfo, collectObstacleInfo, grassObj, boxObj);
}

void GameRenderController::changeTime(OptInt time) {
    clock_.changeTime(time);
}

void GameRenderController::updateUserStep(OptInt step) {
    if (levelPlay()) gameInfo_.setUserStep(step);
}

void GameRenderController::updateUserScore(OptInt score) {
    if (levelPlay()) gameInfo_.setUserScore(score);
    // Outside the mode test, so the tiny text goes away in PK games too.
    if (_useless_num) {
        _useless_num->SetShow(false);
        _useless_num.reset();
    }
}

void GameRenderController::updateUserCollectInfo(const BeanCountMapPtr& collectInfo) {
    if (!levelPlay() || !collectInfo) return;
    // One call per entry: a map of {3: 5, 4: 2} gives setConllectInfo(1, 3, 5) and then (1, 4, 2).
    for (const auto& [type, number] : *collectInfo) gameInfo_.setConllectInfo(kCandyGoal, type, number);
}

void GameRenderController::updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo) {
    if (!levelPlay() || !collectInfo) return;
    for (const auto& [type, number] : *collectInfo) gameInfo_.setConllectInfo(kObstacleGoal, type, number);
}

void GameRenderController::updateUserCollectGrassInfo(OptInt number) {
    // Grass has a single total, so the type is fixed at 1. The test asks whether a number is
    // present: 0 is still shown, an empty value changes nothing.
    if (levelPlay() && number) gameInfo_.setConllectInfo(kGrassGoal, 1, *number);
}

void GameRenderController::updateUserCollectBoxInfo(OptInt number) {
    if (levelPlay() && number) gameInfo_.setConllectInfo(kBoxGoal, 1, *number);
}

void GameRenderController::showGameOverInfo(std::optional<bool> isWin) {
    if (levelPlay()) gameInfo_.showGameOverInfo(isWin);
}

void GameRenderController::showBanner(OptInt type) {
    banner_.showBanner(type);
}

void GameRenderController::showScore(const BoardPosPtr& pos, OptInt score) {
    score_.showScore(pos, score);
}

void GameRenderController::startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) {
    ray_.startRay(startPos, endPosList);
}

// Works in two steps. With `isInit` true it only sets the clock, and ignores a missing or
// non-positive time; with false or empty it starts the clock and doesn't read `time`. So (60,
// true) prepares 60 and a later (empty, false) sets it running.
void GameRenderController::startCountDown(OptInt time, std::optional<bool> isInit) {
    if (isInit == true) {
        if (time && *time > 0) clock_.initCountDown(time);
        return;
    }
    clock_.startCountDown();
}

void GameRenderController::showPlayers(const BeanUserInfoListPtr& playList) {
    if (!levelPlay()) avatar_.showPlayers(playList);
}

void GameRenderController::changebarProgress(OptInt side, OptInt progress, OptInt score) {
    // Tests for GAME_VS_ONLINE rather than levelPlay(), so an empty mode also goes to the goal
    // panel, where `side` has no use.
    if (vsType_ == gc::vstype::GAME_VS_ONLINE)
        progressBar_.changebarProgress(side, progress, score);
    else
        gameInfo_.changebarProgress(progress, score);
}

void GameRenderController::showOutPutList(const PosListPtr& posList) {
    tips_.showOutputList(posList);
}

void GameRenderController::showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data) {
    combo_.showCombo(comboType, side, data);
}

void GameRenderController::showStepReward(const BoardPosPtr& pos) {
    multi_.showStepReward(pos);
}

void GameRenderController::showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos) {
    // All three are dereferenced below, so a gap in any of them ends the call without a
    // showCollectFinish.
    if (!collectType || !type || !pos) return;
    if (auto target = gameInfo_.getCollectPosition(collectType, type))
        multi_.showCollectInfo(*collectType, *type, pos, *target);
    else  // nowhere to fly to: counted at once, so the match never waits for it
        withReceiver([&](GameRenderCallback& cb) { cb.showCollectFinish(*collectType, *type); });
}

void GameRenderController::showCollectFinishAni(OptInt collectType, OptInt type) {
    gameInfo_.showCollectFinishAni(collectType, type);
}

void GameRenderController::showGrass(const PosListPtr& posList, OptInt aniType) {
    grass_.showGrass(posList, aniType);
}

// tips_ draws the turntables, while their turning is done by turntableAni on other facades.
void GameRenderController::showTurntable(const BeanTurntableListPtr& list) {
    tips_.showTurntable(list);
}

void GameRenderController::showBoxes(const BeanBoxListPtr& list) {
    box_.showBoxes(list);
}

void GameRenderController::showBoxAni(const BoardPosPtr& boxPos, OptInt aniType) {
    box_.showBoxAni(boxPos, aniType);
}

// Candies and obstacles are drawn by separate facades, so both get the same cell and type to turn
// together.
void GameRenderController::turntableAni(const BoardPosPtr& pos, OptInt type) {
    candy_.turntableAni(pos, type);
    barrier_.turntableAni(pos, type);
}

void GameRenderController::showRayCandy(const BeanBombInfoPtr& bombInfo) {
    multi_.showRayCandy(bombInfo);
}

}  // namespace zarvoroot
