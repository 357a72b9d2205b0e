/*
 * Plays the game screen's part without drawing. A call is recorded, changes the maps of cells,
 * candies, obstacles and panels, and queues the finish reports that a drawn animation would give.
 * OnUpdate counts frames and runs at most one stage of each queued animation per frame, so those
 * reports reach the game logic in later frames. Candy widgets are shared between the cell map and
 * the animations, which lets a candy move or vanish while its animation goes on. The board maps
 * are keyed by row and column, both counted from 1.
 */
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameTest/BoardText.h"
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallJson.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
using screenjson::of;

// Lengths in design units; the code multiplies them by the global scale where it uses them.
constexpr double kCellSize = 77;
constexpr double kLevelBoardTop = 384;
constexpr double kDuelBoardTop = 369;
constexpr double kAvatarSize = 96;
constexpr double kAvatarX = 240;
constexpr double kAvatarTop = 160;
constexpr double kAvatarStep = 120;
// The collect kind of boxes, used as the first half of a goalSlots_ key beside 1 for candies, 2
// for obstacles and 3 for grass.
constexpr int64_t kGoalBox = 4;

}  // namespace

HeadlessScreen::HeadlessScreen() {
    g_game_interface = this;
    g_board_interface = this;
}

HeadlessScreen::~HeadlessScreen() {
    // Cleared only if still this screen: when a second screen is built before the first is
    // destroyed, the globals keep pointing at the second.
    if (g_game_interface == this) g_game_interface = nullptr;
    if (g_board_interface == this) g_board_interface = nullptr;
}

void HeadlessScreen::keep(const char* name, Json args) {
    Json call = json::object();
    call["screen"] = name;
    call["args"] = std::move(args);
    // With recording off the call goes to the observer alone and is not stored. This branch calls
    // observer_ without a test, so it has to be set by then.
    if (!recording_) {
        observer_(call);
        return;
    }
    calls_.push_back(std::move(call));
    if (observer_) observer_(calls_.back());
}

std::vector<Json> HeadlessScreen::callsNamed(const std::string& name) const {
    std::vector<Json> out;
    for (const Json& c : calls_)
        if (c["screen"] == name) out.push_back(c);
    return out;
}

void HeadlessScreen::answer(const std::function<void(GameRenderCallback&)>& action) {
    // The receiver is held weakly, so a report to one that is gone is dropped; the locked pointer
    // keeps a living one alive until the action returns.
    if (auto cb = getCallback()) action(*cb);
}

HeadlessScreen::AnimationPtr HeadlessScreen::animate(std::vector<std::function<void()>> stages,
                                                     CandyWidgetPtr widget) {
    auto a = std::make_shared<Animation>();
    a->widget = std::move(widget);
    a->stages = std::move(stages);
    // One stage per frame, starting with the next: three stages queued in frame 5 run in frames 6,
    // 7 and 8.
    a->due = frame_ + 1;
    animations_.push_back(a);
    // Returned so that the caller can mark it as a birth, an explosion or a charge, the marks that
    // finishEarly and dropExplosions select by.
    return a;
}

// Runs the remaining stages of the widget's births, or of its explosions when birth is false,
// within this call. Their reports thus arrive before those of the animation about to start.
void HeadlessScreen::finishEarly(const CandyWidgetPtr& widget, bool birth) {
    if (!widget) return;
    // Gathered first, because a stage may call back into the screen and change animations_ during
    // the loop.
    std::vector<AnimationPtr> matching;
    for (const auto& a : animations_)
        if (a->widget == widget && (birth ? a->birth : a->bomb)) matching.push_back(a);
    for (const auto& a : matching) {
        // Moved out and cleared before any of them runs, so a stage that leads back here finds
        // nothing to run a second time.
        auto stages = std::move(a->stages);
        const size_t from = a->next;
        a->stages.clear();
        a->next = 0;
        for (size_t i = from; i < stages.size(); ++i) stages[i]();
    }
}

// Unlike finishEarly, this discards the remaining stages without running them, so their reports
// are not sent. A colour bomb's charge is spared and still reports.
void HeadlessScreen::dropExplosions(const CandyWidgetPtr& widget) {
    for (const auto& a : animations_)
        if (a->widget == widget && a->bomb && !a->charge) {
            a->stages.clear();
            a->next = 0;
        }
}

HeadlessScreen::CandyWidgetPtr HeadlessScreen::widgetAt(const BoardPosPtr& pos) const {
    // A null position and a cell without a candy both give null, so callers need only one test.
    if (!pos) return nullptr;
    auto it = candies_.find({pos->row, pos->column});
    return it == candies_.end() ? nullptr : it->second;
}

const HeadlessScreen::CandyWidget* HeadlessScreen::candyAt(int64_t row, int64_t column) const {
    auto it = candies_.find({row, column});
    return it == candies_.end() ? nullptr : it->second.get();
}

std::vector<int64_t> HeadlessScreen::obstaclesAt(int64_t row, int64_t column) const {
    auto it = obstacles_.find({row, column});
    return it == obstacles_.end() ? std::vector<int64_t>{} : it->second;
}

// Searches for the widget and not for a cell, since a swap, fall or turn may have moved it after
// its explosion began. A widget that is no longer on the board is ignored.
void HeadlessScreen::hideWidget(const CandyWidgetPtr& widget) {
    for (auto it = candies_.begin(); it != candies_.end(); ++it)
        if (it->second == widget) {
            candies_.erase(it);
            return;
        }
}

void HeadlessScreen::Preload() {
    record("Preload", [&] { return Json::array(); });
}

void HeadlessScreen::OnWindowCreated() {
    record("OnWindowCreated", [&] { return Json::array(); });
    // A repeated call is recorded, but the seeding and the timer registration happen once.
    if (windowCreated_) return;
    windowCreated_ = true;
    if (auto* w = engine::World::currentOrNull()) seedRandom(static_cast<uint64_t>(w->wallClockSeconds()));
    if (g_callbackhandle) g_callbackhandle->doRegisterToTimerSystem();
}

void HeadlessScreen::OnUpdate(double) {
    ++frame_;
    // Animations started by this frame's callbacks wait for the next frame.
    std::vector<AnimationPtr> current = animations_;
    for (const auto& a : current) {
        // An animation in the copied list may have been finished by an earlier stage of this same
        // frame, hence the test for done.
        if (a->done() || a->due > frame_) continue;
        // The stage is moved out and next is advanced before it runs. If it leads to finishEarly
        // on the same animation, that continues with the stage after this one and cannot destroy
        // the function being run.
        auto stage = std::move(a->stages[a->next++]);
        a->due = frame_ + 1;
        stage();
    }
    std::erase_if(animations_, [](const AnimationPtr& a) { return a->done(); });
}

void HeadlessScreen::OnTouch(const engine::TouchInfo& touchinfo) {
    record("OnTouch", [&] { return Json::array({of(touchinfo)}); });
    // Types are compared by number: a touch dismisses a banner from GUIDE_EN upwards, while lower
    // ones stay until their animation ends.
    if (banner_ && *banner_ >= gc::BannerType::GUIDE_EN) banner_.reset();
}

void HeadlessScreen::Exit() {
    record("Exit", [&] { return Json::array(); });
}

void HeadlessScreen::setCallBack(std::weak_ptr<GameRenderCallback> cb) {
    record("setCallBack", [&] { return Json::array(); });
    callback_ = std::move(cb);
    if (!g_callbackhandle) return;
    // A weak reference, so the registered timer does not keep the screen alive. It is empty unless
    // a shared_ptr owns the screen, and the timer then does nothing.
    std::weak_ptr<HeadlessScreen> self = weak_from_this();
    g_callbackhandle->registerTimerCallback(1, "callbackTimer", [self](const std::any&) {
        auto screen = self.lock();
        if (!screen) return;
        // Looked up at each tick, so the tick goes to the receiver set last.
        if (auto receiver = screen->getCallback()) receiver->timerHandle(1);
        debug_log("interval = 1");
    });
}

std::shared_ptr<GameRenderCallback> HeadlessScreen::getCallback() const {
    return callback_.lock();
}

// Empties the board, the panels and the animation queue, but keeps the receiver, the recorded
// calls, the frame count and vsType_.
void HeadlessScreen::reset() {
    record("reset", [&] { return Json::array(); });
    animations_.clear();
    rows_ = columns_ = 0;
    cells_.clear();
    candies_.clear();
    obstacles_.clear();
    rayCharges_.clear();
    goalSlots_.clear();
    panelLevel_ = panelStep_ = panelScore_ = panelScoreTarget_ = std::nullopt;
    bars_.clear();
    clock_.reset();
    clockRunning_ = false;
    banner_.reset();
    avatars_.clear();
    outlets_.clear();
    grass_.clear();
    boxes_.clear();
    turntables_.clear();
}

void HeadlessScreen::initBoard(const BeanGridPtr<BeanSubBoard>& gridInfos, OptInt maxRow, OptInt maxCol,
                               OptInt type) {
    record("initBoard", [&] { return Json::array({of(gridInfos), of(maxRow), of(maxCol), of(type)}); });
    vsType_ = type;
    // Level play drops the progress bars and a duel drops the goal slots, so nothing of the other
    // mode's panel remains.
    if (levelPlay())
        bars_.clear();
    else
        goalSlots_.clear();
    rows_ = maxRow.value_or(0);
    columns_ = maxCol.value_or(0);
    cells_.clear();
    if (!gridInfos) return;
    for (const auto& [row, columns] : *gridInfos)
        for (const auto& [column, cell] : columns)
            if (cell) cells_[{row, column}] = cell->type;
}

void HeadlessScreen::initCandy(const BeanGridPtr<BeanCandyInfo>& candyInfos) {
    record("initCandy", [&] { return Json::array({of(candyInfos)}); });
    // Only the listed cells change; candies elsewhere stay as they are.
    if (!candyInfos) return;
    for (const auto& [row, columns] : *candyInfos)
        for (const auto& [column, candy] : columns) {
            if (!candy) continue;
            CandyWidgetPtr& w = candies_[{row, column}];
            // A widget already in the cell is overwritten in place, so animations that hold it
            // still refer to the candy shown there.
            if (!w) w = std::make_shared<CandyWidget>();
            *w = CandyWidget{candy->type, candy->subtype, Look::Resting};
        }
}

void HeadlessScreen::initBarrier(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) {
    record("initBarrier", [&] { return Json::array({of(gridBarrList)}); });
    if (!gridBarrList) return;
    for (const auto& [row, columns] : *gridBarrList)
        for (const auto& [column, stack] : columns) {
            if (!stack || !stack->barrList) continue;
            std::vector<int64_t> layers;
            for (const auto& layer : *stack->barrList)
                if (layer) layers.push_back(layer->type);
            // No empty stack is stored: an entry in obstacles_ means at least one layer, which
            // showBarrierBomb relies on when it merely counts the key.
            if (!layers.empty()) obstacles_[{row, column}] = layers;
        }
}

void HeadlessScreen::swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    record("swapCandy", [&] { return Json::array({of(pos1), of(pos2)}); });
    auto w1 = widgetAt(pos1);
    auto w2 = widgetAt(pos2);
    // If either cell has no candy, nothing moves and no report follows.
    if (!w1 || !w2) return;
    // The map is swapped at once and the reports come in the next frame, one per candy, each
    // naming first the cell where that candy now stands.
    candies_[{pos1->row, pos1->column}] = w2;
    candies_[{pos2->row, pos2->column}] = w1;
    animate({[this, pos1, pos2] {
                answer([&](GameRenderCallback& cb) { cb.swapCandyDidFinish(pos2, pos1, pos2); });
            }},
            w1);
    animate({[this, pos1, pos2] {
                answer([&](GameRenderCallback& cb) { cb.swapCandyDidFinish(pos1, pos1, pos2); });
            }},
            w2);
}

// Tells whether the first-part report has to wait for a frame of its own. A colour bomb always
// waits, a stripe or wrapped candy waits only when another explosion set it off, and a plain candy
// never does.
bool HeadlessScreen::hasBeforePart(const CandyWidget& widget, const BeanBombInfo& bomb) {
    namespace sp = gc::SpecCandyType;
    const bool chained = bomb.bombReason == gc::BombReason::CHAIN_BOMB;
    switch (widget.subtype) {
        case sp::RAY:
            return true;
        case sp::HORIZONTAL_STRIPE:
        case sp::VERTICAL_STRIPE:
        case sp::PACKING:
            return chained;
        default:
            return false;
    }
}

// A directly triggered stripe of a type above NORMAL, shown in frame 10, reports part 1 within the
// call, part 2 in frame 11 and its end in frame 12. Set off by a chain, it reports in frames 11,
// 12 and 13. A bomb of type NORMAL has no parts and ends in frame 11.
void HeadlessScreen::showCandyBomb(const BombListPtr& bombInfoList) {
    record("showCandyBomb", [&] { return Json::array({of(bombInfoList)}); });
    if (!bombInfoList) return;
    // The callbacks may change the list; walk what it held at the call.
    std::vector<BeanBombInfoPtr> bombs;
    for (const auto& [key, bomb] : *bombInfoList)
        if (bomb) bombs.push_back(bomb);
    for (const auto& bomb : bombs) {
        auto w = widgetAt(bomb->pos);
        if (!w) {
            // With no candy to animate the end is reported at once, so a caller that counts
            // reports still gets this one.
            answer([&](GameRenderCallback& cb) { cb.candyBombDidFinish(bomb, bombInfoList); });
            continue;
        }
        // A birth still playing ends first, so its report comes before any report of the
        // explosion.
        finishEarly(w, true);
        // A new explosion replaces one still playing on the widget.
        dropExplosions(w);
        BombListPtr list = bombInfoList;
        // A colour bomb's widget explodes as any special does but reports no end; its charge runs beside.
        const bool ray = bomb->bombType == gc::BombType::RAY;
        auto end = [this, bomb, list, w, ray] {
            // The candy leaves the board before the report, so the receiver already finds the cell
            // empty.
            if (bomb->bombEndType == gc::BombEndType::CLEAR) hideWidget(w);
            if (!ray) answer([&](GameRenderCallback& cb) { cb.candyBombDidFinish(bomb, list); });
        };
        std::vector<std::function<void()>> stages;
        if (bomb->bombType > gc::BombType::NORMAL) {
            auto part1 = [this, bomb] {
                answer([&](GameRenderCallback& cb) { cb.showCandyShowFinishPart1(bomb); });
            };
            if (hasBeforePart(*w, *bomb))
                stages.push_back(part1);
            else
                part1();
            stages.push_back(
                [this, bomb] { answer([&](GameRenderCallback& cb) { cb.showCandyShowFinishPart2(bomb); }); });
        }
        stages.push_back(end);
        animate(std::move(stages), w)->bomb = true;
        if (!ray) continue;
        // The mark stays after the charge has reported; hideRayShow or reset removes it.
        rayCharges_.insert({bomb->pos->row, bomb->pos->column});
        auto charge = animate(
            {[this, bomb] { answer([&](GameRenderCallback& cb) { cb.showRayShowFinish(bomb); }); }}, w);
        // Marked as an explosion so that showSpecialCandy can finish it early, and as a charge so
        // that dropExplosions leaves it alone.
        charge->bomb = true;
        charge->charge = true;
    }
}

void HeadlessScreen::startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                         const BoardPosPtr& endPos, OptInt type, OptInt subtype) {
    record("startDropCandyTrace", [&] {
        return Json::array({of(traceList), of(startPos), of(endPos), of(type), of(subtype)});
    });
    // Without a leg or without both ends the call is only recorded: no candy moves and no report
    // comes.
    if (!traceList || traceList->empty() || !startPos || !endPos) return;
    auto w = widgetAt(startPos);
    // The start cell is cleared before the end cell is filled, so a trace that starts and ends in
    // one cell keeps its candy.
    if (w)
        candies_.erase({startPos->row, startPos->column});
    else
        w = std::make_shared<CandyWidget>(CandyWidget{type.value_or(0), subtype.value_or(0), Look::Resting});
    // The legs become screen points, kept in their positions.
    for (auto& leg : *traceList) {
        if (leg.startPos) leg.startPos->getPos();
        if (leg.targetPos) leg.targetPos->getPos();
    }
    // The candy takes the end cell at once, replacing what was there. The report follows in the
    // next frame, however many legs the trace has.
    candies_[{endPos->row, endPos->column}] = w;
    animate({[this, startPos, endPos] {
                answer([&](GameRenderCallback& cb) { cb.dropCandyDidFinish(startPos, endPos); });
            }},
            w);
}

void HeadlessScreen::showSpecialCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) {
    record("showSpecialCandy", [&] { return Json::array({of(pos), of(type), of(specialType)}); });
    auto w = widgetAt(pos);
    if (!w) {
        // No candy to change: the birth is reported within the call.
        answer([&](GameRenderCallback& cb) { cb.specCandyShowFinish(pos); });
        return;
    }
    // Runs the end of an explosion still playing, which may take the widget off the board; w keeps
    // it alive meanwhile.
    finishEarly(w, false);
    // An explosion that cleared the widget has just ended; the birth shows it again.
    candies_[{pos->row, pos->column}] = w;
    // An absent type or subtype leaves the widget's own value.
    w->type = type.value_or(w->type);
    w->subtype = specialType.value_or(w->subtype);
    animate({[this, pos] { answer([&](GameRenderCallback& cb) { cb.specCandyShowFinish(pos); }); }}, w)
        ->birth = true;
}

void HeadlessScreen::startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList) {
    record("startCandyRay", [&] { return Json::array({of(startBombInfo), of(endPosList)}); });
    if (!startBombInfo || !endPosList) return;
    // One report per target, all in the next frame; an empty list gives none.
    for (const auto& pos : *endPosList)
        animate({[this, startBombInfo, pos] {
            answer([&](GameRenderCallback& cb) { cb.candyRayFinish(startBombInfo, pos); });
        }});
}

void HeadlessScreen::hideRayShow(const BoardPosPtr& pos) {
    record("hideRayShow", [&] { return Json::array({of(pos)}); });
    if (pos) rayCharges_.erase({pos->row, pos->column});
}

void HeadlessScreen::showRayToRayBomb(const BoardPosPtr& pos) {
    record("showRayToRayBomb", [&] { return Json::array({of(pos)}); });
    if (!pos) return;
    std::vector<std::function<void()>> stages;
    // Nine stages, one per frame: called in frame 20, step 1 is reported in frame 21 and step 9 in
    // frame 29. No widget is attached, so explosions and births on the board do not cut the series
    // short.
    for (int64_t k = 1; k <= 9; ++k)
        stages.push_back(
            [this, pos, k] { answer([&](GameRenderCallback& cb) { cb.RayToRayBombFinish(pos, k); }); });
    animate(std::move(stages));
}

void HeadlessScreen::showNewCandy(OptInt row, OptInt column, OptInt oldtype, OptInt newtype) {
    record("showNewCandy", [&] { return Json::array({of(row), of(column), of(oldtype), of(newtype)}); });
    if (!row || !column) return;
    auto it = candies_.find({*row, *column});
    if (it == candies_.end()) return;
    // The colour changes at once and the subtype stays; oldtype is only recorded.
    it->second->type = newtype.value_or(it->second->type);
    int64_t r = *row, c = *column;
    animate(
        {[this, r, c] { answer([&](GameRenderCallback& cb) { cb.newCandyCreateFinish(makePos(r, c)); }); }},
        it->second);
}

// Breaking ICE_2 on a cell that holds only that layer leaves ICE_1; breaking ICE_1 next empties
// the stack and removes the entry. Breaking a kind the cell does not have changes nothing.
void HeadlessScreen::breakLayer(int64_t row, int64_t column, int64_t type) {
    auto it = obstacles_.find({row, column});
    if (it == obstacles_.end()) return;
    auto& layers = it->second;
    // As in the store, a break takes every layer of its kind, and a double ice leaves one single ice.
    if (std::erase(layers, type) > 0 && type == gc::BarrierType::ICE_2)
        layers.push_back(gc::BarrierType::ICE_1);
    if (layers.empty()) obstacles_.erase(it);
}

void HeadlessScreen::showBarrierBomb(const BeanBarrierListPtr& barrInfoList) {
    record("showBarrierBomb", [&] { return Json::array({of(barrInfoList)}); });
    if (!barrInfoList) return;
    for (const auto& layer : *barrInfoList) {
        if (!layer) continue;
        if (!obstacles_.count({layer->row, layer->column})) break;
        int64_t r = layer->row, c = layer->column, t = layer->type;
        animate({[this, r, c, t, barrInfoList] {
            // The layer goes in the next frame and just before its report, so boardText shows it
            // until then and the receiver finds the stack already changed.
            breakLayer(r, c, t);
            answer([&](GameRenderCallback& cb) { cb.barrierBombDidFinish(r, c, t, barrInfoList); });
        }});
    }
}

void HeadlessScreen::showMoveTip(OptInt type, const BoardPosPtr& pos) {
    record("showMoveTip", [&] { return Json::array({of(type), of(pos)}); });
    // Only type 0 gives the hint look; every other value, an absent one included, highlights the
    // candy.
    if (auto w = widgetAt(pos)) w->look = type == 0 ? Look::Hint : Look::Highlight;
}

void HeadlessScreen::setCandyNormalByPosList(const PosListPtr& posList) {
    record("setCandyNormalByPosList", [&] { return Json::array({of(posList)}); });
    if (!posList) return;
    for (const auto& pos : *posList)
        if (auto w = widgetAt(pos)) w->look = Look::Resting;
}

void HeadlessScreen::showWinGameInfo(OptInt level, OptInt step, OptInt score,
                                     const BeanCountMapPtr& collectCandyInfo,
                                     const BeanCountMapPtr& collectObstacleInfo,
                                     const BeanStarListPtr& adventureStarProgressInfo,
                                     const std::optional<GameViewGrassGoal>& grassObj,
                                     const std::optional<GameViewBoxGoal>& boxObj) {
    record("showWinGameInfo", [&] {
        return Json::array({of(level), of(step), of(score), of(collectCandyInfo), of(collectObstacleInfo),
                            of(adventureStarProgressInfo), of(grassObj), of(boxObj)});
    });
    if (!levelPlay()) return;
    // Slots are keyed by collect kind and type: candy type 3 is {1, 3} and obstacle type 2 is {2,
    // 2}. Grass and boxes have a single slot each, so their second number is always 1.
    goalSlots_.clear();
    panelLevel_ = level;
    panelStep_ = step;
    panelScore_ = 0;
    panelScoreTarget_ = score;
    if (collectCandyInfo)
        for (const auto& [type, number] : *collectCandyInfo) goalSlots_[{1, type}] = GoalSlot{number, 0};
    if (collectObstacleInfo)
        for (const auto& [type, number] : *collectObstacleInfo) goalSlots_[{2, type}] = GoalSlot{number, 0};
    // Grass and boxes start from the number already collected, unlike candies and obstacles, which
    // start at 0.
    if (grassObj) goalSlots_[{3, 1}] = GoalSlot{grassObj->grassNum, grassObj->userCollectNum};
    if (boxObj) goalSlots_[{kGoalBox, 1}] = GoalSlot{boxObj->boxNum, boxObj->userCollectNum};
}

void HeadlessScreen::changeTime(OptInt time) {
    record("changeTime", [&] { return Json::array({of(time)}); });
    // Changes only a clock that is already shown; startCountDown is what creates one.
    if (clock_ && time) clock_ = time;
}

void HeadlessScreen::updateUserStep(OptInt step) {
    record("updateUserStep", [&] { return Json::array({of(step)}); });
    if (levelPlay()) panelStep_ = step;
}

void HeadlessScreen::updateUserScore(OptInt score) {
    record("updateUserScore", [&] { return Json::array({of(score)}); });
    if (levelPlay()) panelScore_ = score;
}

void HeadlessScreen::updateUserCollectInfo(const BeanCountMapPtr& collectInfo) {
    record("updateUserCollectInfo", [&] { return Json::array({of(collectInfo)}); });
    if (!levelPlay() || !collectInfo) return;
    // The number replaces the shown count and is not added to it. Looking up with find keeps a
    // type that is no goal from gaining a slot.
    for (const auto& [type, number] : *collectInfo)
        if (auto it = goalSlots_.find({1, type}); it != goalSlots_.end()) it->second.shown = number;
}

void HeadlessScreen::updateUserCollectObstacleInfo(const BeanCountMapPtr& collectInfo) {
    record("updateUserCollectObstacleInfo", [&] { return Json::array({of(collectInfo)}); });
    if (!levelPlay() || !collectInfo) return;
    for (const auto& [type, number] : *collectInfo)
        if (auto it = goalSlots_.find({2, type}); it != goalSlots_.end()) it->second.shown = number;
}

void HeadlessScreen::updateUserCollectGrassInfo(OptInt number) {
    record("updateUserCollectGrassInfo", [&] { return Json::array({of(number)}); });
    if (!levelPlay() || !number) return;
    if (auto it = goalSlots_.find({3, 1}); it != goalSlots_.end()) it->second.shown = *number;
}

void HeadlessScreen::updateUserCollectBoxInfo(OptInt number) {
    record("updateUserCollectBoxInfo", [&] { return Json::array({of(number)}); });
    if (!levelPlay() || !number) return;
    // A panel without a box goal has no such slot, and the number is then ignored.
    if (auto it = goalSlots_.find({kGoalBox, 1}); it != goalSlots_.end()) it->second.shown = *number;
}

void HeadlessScreen::showGameOverInfo(std::optional<bool> isWin) {
    record("showGameOverInfo", [&] { return Json::array({of(isWin)}); });
    if (!levelPlay()) return;
    auto finish = [this] { answer([](GameRenderCallback& cb) { cb.showGameOverInfoFinish(); }); };
    // A win spends one frame on the bonus-time sound and reports in the frame after; a loss
    // reports in the next frame. An absent result counts as a loss.
    if (isWin.value_or(false))
        animate({[this] { toApp_.playBonusTime(); }, finish});
    else
        animate({finish});
}

void HeadlessScreen::showBanner(OptInt type) {
    record("showBanner", [&] { return Json::array({of(type)}); });
    if (!type) return;
    banner_ = type;
    int64_t shown = *type;
    animate({[this, shown] {
        // Clears only its own type: if another type has replaced the banner in the meantime, that
        // one stays.
        if (banner_ == shown) banner_.reset();
        // Sent even when the banner was replaced or reset before, since the receiver waits for the
        // animation and not for the picture.
        if (shown == gc::BannerType::READY_GO) answer([](GameRenderCallback& cb) { cb.readyGoDidFinish(); });
    }});
}

void HeadlessScreen::showScore(const BoardPosPtr& pos, OptInt score) {
    // Recorded only: a score pop-up leaves no state here and owes no report.
    record("showScore", [&] { return Json::array({of(pos), of(score)}); });
}

void HeadlessScreen::startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) {
    record("startRay", [&] { return Json::array({of(startPos), of(endPosList)}); });
}

void HeadlessScreen::startCountDown(OptInt time, std::optional<bool> isInit) {
    record("startCountDown", [&] { return Json::array({of(time), of(isInit)}); });
    // An initial call with 60 shows a stopped clock at 60. Each later call starts it and takes one
    // off, giving 59 and then 58, whatever time it passes. An initial time that is absent or not
    // above 0 leaves the clock as it was.
    if (isInit.value_or(false)) {
        if (time && *time > 0) {
            clock_ = time;
            clockRunning_ = false;
        }
        return;
    }
    // Without an initial call there is no clock to count down.
    if (!clock_) return;
    clockRunning_ = true;
    clock_ = *clock_ - 1;
}

void HeadlessScreen::showPlayers(const BeanUserInfoListPtr& playList) {
    record("showPlayers", [&] { return Json::array({of(playList)}); });
    if (levelPlay() || !playList || playList->empty()) return;
    const auto& constants = baseConstants();
    double scale = constants.globalscale;
    avatars_.clear();
    int64_t place = 0;
    for (const auto& user : *playList) {
        // A null player takes no place, so the next one moves up into it.
        if (!user) continue;
        // Places alternate left and right, two to a row. At scale 1 on a screen 1280 high, places
        // 0 and 1 lie at x -240 and 240 with y 640 - 160 = 480, and places 2 and 3 lie 120 lower
        // at 360.
        bool left = place % 2 == 0;
        double x = (left ? -kAvatarX : kAvatarX) * scale;
        double y =
            constants.screenhight / 2 - (kAvatarTop + kAvatarStep * static_cast<double>(place / 2)) * scale;
        avatars_.emplace_back(user->uid ? Json(*user->uid) : Json(), kAvatarSize * scale, kAvatarSize * scale,
                              x, y);
        ++place;
    }
    // Reported within the call and not a frame later, with the list just filled.
    answer([this](GameRenderCallback& cb) { cb.didFinishInitAvatar(avatars_); });
}

void HeadlessScreen::changebarProgress(OptInt side, OptInt progress, OptInt score) {
    record("changebarProgress", [&] { return Json::array({of(side), of(progress), of(score)}); });
    // Level play has a single bar, kept under 0 whatever side is passed; a duel keeps one per
    // side.
    bars_[levelPlay() ? 0 : side.value_or(0)] = {progress, score};
}

void HeadlessScreen::showOutPutList(const PosListPtr& posList) {
    record("showOutPutList", [&] { return Json::array({of(posList)}); });
    if (!posList) return;
    // Positions outside the allowed columns are skipped, and a repeated one changes nothing
    // because the outlets are a set.
    for (const auto& pos : *posList)
        if (pos && pos->column >= 1 && pos->column <= kMaxBoardSide) outlets_.insert({pos->row, pos->column});
}

void HeadlessScreen::showCombo(OptInt comboType, OptInt side, const GameViewComboDataPtr& data) {
    record("showCombo", [&] { return Json::array({of(comboType), of(side), of(data)}); });
}

void HeadlessScreen::showStepReward(const BoardPosPtr& pos) {
    record("showStepReward", [&] { return Json::array({of(pos)}); });
    if (!pos) return;
    // Called in frame 40, the first step is reported in frame 41 and the second in frame 42.
    animate({[this, pos] { answer([&](GameRenderCallback& cb) { cb.stepRewardStep1Finish(pos); }); },
             [this, pos] { answer([&](GameRenderCallback& cb) { cb.stepRewardStep2Finish(pos); }); }});
}

void HeadlessScreen::showCollectInfo(OptInt collectType, OptInt type, const BoardPosPtr& pos) {
    record("showCollectInfo", [&] { return Json::array({of(collectType), of(type), of(pos)}); });
    if (!collectType || !type) return;
    int64_t kind = *collectType, t = *type;
    if (!goalSlots_.count({kind, t})) {
        // Nowhere to fly to (a duel has no goal panel): counted at once, as on the game screen.
        answer([&](GameRenderCallback& cb) { cb.showCollectFinish(kind, t); });
        return;
    }
    // Three frames: called in frame 30, a collected box leaves its cell in frame 31, the empty
    // stage passes frame 32 and the report comes in frame 33. The slot's count is not touched
    // here; the update calls set it.
    animate({[this, kind, pos] {
                 if (kind == kGoalBox && pos) boxes_.erase({pos->row, pos->column});
             },
             [] {},
             [this, kind, t] { answer([&](GameRenderCallback& cb) { cb.showCollectFinish(kind, t); }); }});
}

void HeadlessScreen::showCollectFinishAni(OptInt collectType, OptInt type) {
    record("showCollectFinishAni", [&] { return Json::array({of(collectType), of(type)}); });
}

void HeadlessScreen::showGrass(const PosListPtr& posList, OptInt aniType) {
    record("showGrass", [&] { return Json::array({of(posList), of(aniType)}); });
    if (!posList) return;
    for (const auto& pos : *posList) {
        // A cell that already has grass fails the insert, so it neither animates nor reports
        // again.
        if (!pos || !grass_.insert({pos->row, pos->column}).second) continue;
        // With any other animation type the grass is placed silently and no report follows.
        if (aniType == gc::GrassAniType::Show)
            animate({[this, pos] { answer([&](GameRenderCallback& cb) { cb.grassShowDidFinish(pos); }); }});
    }
}

void HeadlessScreen::showTurntable(const BeanTurntableListPtr& list) {
    record("showTurntable", [&] { return Json::array({of(list)}); });
    if (!list) return;
    for (const auto& t : *list) {
        if (!t || !t->pos) continue;
        int64_t r = t->pos->row, c = t->pos->column;
        // The first mention of a cell places the turntable there; each later one turns the block
        // of four whose top-left cell it is.
        if (!turntables_.count({r, c})) {
            turntables_[{r, c}] = t->type;
            continue;
        }
        // Clockwise: top-left to top-right to bottom-right to bottom-left to top-left.
        std::vector<Cell> ring = {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}};
        // Each candy moves to the next cell of the ring, so reversing the ring reverses the turn:
        // bottom-left then goes to bottom-right, then top-right, then top-left.
        if (t->type != gc::turntabletype::CLOCKWISE) std::reverse(ring.begin(), ring.end());
        // A cell without a candy moves nothing, but every cell of the block still reports.
        std::vector<CandyWidgetPtr> movedCandies;
        std::vector<std::optional<std::vector<int64_t>>> movedObstacles;
        // All four cells are lifted before any is filled; moving them one by one would overwrite a
        // neighbour not yet lifted.
        for (const Cell& cell : ring) {
            auto w = candies_.find(cell);
            movedCandies.push_back(w == candies_.end() ? nullptr : w->second);
            if (w != candies_.end()) candies_.erase(w);
            auto o = obstacles_.find(cell);
            movedObstacles.push_back(o == obstacles_.end() ? std::nullopt : std::optional(o->second));
            if (o != obstacles_.end()) obstacles_.erase(o);
        }
        for (size_t i = 0; i < ring.size(); ++i) {
            // The remainder joins the last cell to the first. For a clockwise turntable at (2, 3),
            // the candy of (2, 3) goes to (2, 4) and that of (3, 3) goes to (2, 3).
            const Cell& to = ring[(i + 1) % ring.size()];
            if (movedCandies[i]) candies_[to] = movedCandies[i];
            if (movedObstacles[i]) obstacles_[to] = *movedObstacles[i];
            int64_t tr = to.first, tc = to.second;
            animate({[this, tr, tc] {
                        answer([&](GameRenderCallback& cb) { cb.turntableDidFinish(makePos(tr, tc)); });
                    }},
                    movedCandies[i]);
        }
    }
}

void HeadlessScreen::showBoxes(const BeanBoxListPtr& list) {
    record("showBoxes", [&] { return Json::array({of(list)}); });
    if (!list) return;
    for (const auto& box : *list)
        if (box && box->pos) boxes_[{box->pos->row, box->pos->column}] = {box->row, box->column};
}

void HeadlessScreen::showBoxAni(const BoardPosPtr& boxPos, OptInt aniType) {
    record("showBoxAni", [&] { return Json::array({of(boxPos), of(aniType)}); });
    // Only a scale animation on a box that is still there gets a report; other kinds are recorded
    // and nothing more.
    if (!boxPos || aniType != gc::BoxAniType::Scale || !boxes_.count({boxPos->row, boxPos->column})) return;
    animate({[this, boxPos] { answer([&](GameRenderCallback& cb) { cb.boxScaleAniDidFinish(boxPos); }); }});
}

// The centre of a cell, with x 0 in the middle of the board and y growing upwards. In level play
// with 9 columns, scale 1 and a height of 1280, the top edge is 640 - 384 = 256. Row 1, column 5
// then lies at (0, 217.5), and column 1 lies at x -308.
engine::Vec3 HeadlessScreen::getBasePoint(int64_t row, int64_t column) {
    const auto& constants = baseConstants();
    double cell = kCellSize * constants.globalscale;
    double top =
        constants.screenhight / 2 - (levelPlay() ? kLevelBoardTop : kDuelBoardTop) * constants.globalscale;
    double x = (static_cast<double>(column) - static_cast<double>(columns_ + 1) / 2) * cell;
    double y = top - (static_cast<double>(row) - 0.5) * cell;
    return engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

// The inverse of getBasePoint, using the same top edge and cell size, so both must change
// together. With the same numbers, (0, 217.5) gives row floor(0.5) + 1 = 1 and column floor(4.5) +
// 1 = 5. A point off the board gives a row or column outside its range, which the caller has to
// check.
BoardCell HeadlessScreen::getBoardPointByPos(const engine::Vec3& point) {
    const auto& constants = baseConstants();
    double cell = kCellSize * constants.globalscale;
    double top =
        constants.screenhight / 2 - (levelPlay() ? kLevelBoardTop : kDuelBoardTop) * constants.globalscale;
    // Far outside any board, and never a number an integer cannot hold.
    auto whole = [](double v) {
        // Clamped before the cast, because casting a double that does not fit the integer type is
        // undefined. A value that is not finite becomes -1.0e9, which no board contains.
        return static_cast<int64_t>(std::isfinite(v) ? std::clamp(v, -1.0e9, 1.0e9) : -1.0e9);
    };
    return {whole(std::floor((top - point.y) / cell) + 1),
            whole(std::floor(point.x / cell + static_cast<double>(columns_) / 2) + 1)};
}

std::string HeadlessScreen::boardText() const {
    // Covers the size given to initBoard, so after a reset the text is empty until the next board
    // arrives.
    return boardtext::write(rows_, columns_, [&](int64_t r, int64_t c) {
        boardtext::Cell cell;
        auto grid = cells_.find({r, c});
        // The braces give both branches the type int64_t.
        cell.gridType = grid == cells_.end() ? int64_t{gc::gridtype::NONE} : grid->second;
        if (auto w = candies_.find({r, c}); w != candies_.end())
            cell.candy = std::pair{w->second->type, w->second->subtype};
        cell.obstacles = obstaclesAt(r, c);
        return cell;
    });
}

}  // namespace zarvoroot
