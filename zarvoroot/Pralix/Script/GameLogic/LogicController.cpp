/*
 * Sets up a match-three game from a level description, answers questions about its cells and
 * moves, and hands screen, timer and host events to the parts that resolve them. initialize wipes
 * the previous game, loads the grid, the goals and the obstacles, and only then fills the free
 * cells, because the fill reads all three. View operations gather in one queue, which initialize
 * and onUpdate drain and return. The parts of a move are built with a reference to the controller,
 * so they share its stores, the game state and the animation flags. A possible move is tested by
 * making it in the candy store and undoing it.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;

// Draws of one cell's colour before the fill gives up looking for one that makes no run.
constexpr int kMaxColourDraws = 1000;

}  // namespace

LogicController::LogicController() {
    // The lookup reads the store at the time of each call, so it needs no renewal after reset. It
    // captures this, which is sound only because toApp is a member and goes away with the
    // controller.
    toApp.setCandyLookup([this](int64_t r, int64_t c) { return logicCandy.getCandy(r, c); });
}

void LogicController::reset() {
    // Queued ahead of everything else, so when initialize starts a game the screen is told to
    // reset before it receives the new board.
    gameViewGameResetOp();
    vsType = gc::vstype::GAME_VS_LOCAL;
    gameId = 0;
    isLocalGameId = false;
    level = 0;
    uid.reset();
    pkGuideData.reset();
    row = 9;
    column = 9;
    candyNumber = 5;
    winCondition = BeanWinCondition();
    gameState = gs::GAME_STATE_NOT_START;
    // A move cut short by a new game leaves nothing behind (a running clock, no stale landing cells); the
    // last two refill colours carry over to the next game.
    playAni = false;
    // These flags hold up the game while they are set: isMoveRunning reads rayTorayAni, and
    // showMoveTip does nothing under playAni. One left over from a move cut short would block the
    // next game.
    candybombAni = false;
    rayTorayAni = false;
    swapCandyReturn = false;
    checkTurntable = false;
    successiveTime = 0;
    bombNumber = 0;
    signalSpecNumber = 0;
    beforeSwapScore = 0;
    idleTime = 0;
    // Forgets the cells of the last hint, so the first hint of the new game does not ask the
    // screen to restore cells of the old board.
    showMoveTipList.clear();
    showOpEffectList.clear();
    showCollectCandy = false;
    candyGenSpecCandyInfos.clear();
    rayBombList.clear();
    candyMoveInfoList.reset();
    candyDropInfos.reset();
    newCreateCandyInfos.clear();
    emptyPosList.reset();
    opId = 0;
    opIdEn = 0;

    // The ledger has to be emptied as well as the flags, since isMoveRunning takes any entry left
    // under its keys for a phase still playing.
    logicOp.clearAllOp();
    logicBoard.clear();
    logicCandy.clearAll();
    logicBarr.clearAll();
    logicPK.reset();
    stati.reset();
    logicGameEnd.reset();
    helper.reset();
    logicCombo.clear();
    logicBomb.clear();
    logicGrass.clear();
    logicBox.clear();
    logicCollectOp.clear();
    logicRay.clear();
    moveSearch.reset();
    // Drops an offer the previous game had not yet made, so it cannot reach the new board.
    reshuffleAfterSetUp_ = false;
}

UIController::OpList LogicController::onUpdate() {
    // A swap made before this frame is let end first: it is swapped back, and asks for nothing.
    if (reshuffleAfterSetUp_ && !(gameState == gs::GAME_STATE_RUNNING && isMoveRunning())) {
        // Cleared before the call, so one set-up leads to one offer at most, whatever the offer
        // itself does.
        reshuffleAfterSetUp_ = false;
        logicQuietBoard.offerAMove();
    }
    // Drained last, so operations queued by the offer above leave with this same frame.
    return getOpInfos();
}

// Call order is part of the contract here: the sizes and the game type are stored first, the grid,
// goals and obstacles follow, and candies come last.
UIController::OpList LogicController::initialize(const GameInfo& info) {
    reset();
    // Must follow reset, which also resets logicPK and the protocol object.
    vodrePKOpNotify();

    gameId = info.gameId;
    // isDuel reads this field, so it has to be set before the grid style is chosen and before the
    // branch at the end.
    vsType = info.vs_type;
    level = info.level;
    isLocalGameId = info.isLocalGameId;
    candyNumber = info.candyNumber;
    row = info.row;
    column = info.column;

    logicBomb.init(row, column, this);

    logicBoard.init(row, column);
    // Every cell first gets the solid type for the kind of game; the level's own list is applied
    // afterwards and can change single cells.
    logicBoard.initBoard(row, column, isDuel() ? gc::gridtype::SOLID_DARK : gc::gridtype::SOLID_LIGHT);
    logicBoard.setBoardByJsonList(info.board);
    // The operation receives a grid object of its own, built from the store's list, rather than a
    // pointer to the store's grid.
    gameViewInitBoardOp(row, column, std::make_shared<BeanGrid<BeanSubBoard>>(logicBoard.getList()), vsType);

    logicPosList.setPosListByJsonList(info.outputList);
    gameViewInitOutPutListOp(logicPosList.getList());

    logicTurntable.setTurntableListByJsonList(info.turntables);
    gameViewShowTurntable(logicTurntable.getList());

    // Has to run before fillBoard, which asks winCondition whether collect items drop and which of
    // them comes next.
    setUpWinCondition(info);

    // Obstacles are loaded before the fill because a cell under a stone gets no candy and a
    // collect item must land on a cell that can hold one.
    logicBarr.init(row, column);
    logicBarr.setBarrByJsonList(info.obstacleInfo);
    if (logicBarr.hadBarr())
        gameViewInitBarrierOp(std::make_shared<BeanGrid<BeanGridBarrierInfo>>(logicBarr.getList()));

    fillBoard(info);
    gameViewInitCandyOp(std::make_shared<BeanGrid<BeanCandyInfo>>(logicCandy.getList()));

    // The queue is drained here, before the duel set-up. Whatever setUpDuel queues is therefore
    // not in the returned list and goes out with a later onUpdate.
    OpList setUp = getOpInfos();
    idleTime = 0;
    autoTest = info.autoTest;

    if (isDuel()) {
        // A duel is not set to running here; reset left it in the not-started state and the duel
        // flow takes over from there.
        logicPK.setUpDuel(info);
    } else {
        gameState = gs::GAME_STATE_RUNNING;
        // A board that starts without a move and got no colour bomb may be reshuffled; the reshuffle
        // comes with the next frame, after the screen and the host have the set-up board.
        reshuffleAfterSetUp_ = !getCanMove();
    }
    return setUp;
}

// Turns the level's goals into winCondition and starts the grass and box modules that those goals
// need. It runs after reset, so a module without a goal simply stays cleared.
void LogicController::setUpWinCondition(const GameInfo& info) {
    winCondition.clearWinCondition();
    winCondition.setWinConditionGrassNum(0);
    winCondition.setWinConditionBoxNum(0);
    // A level without goals keeps grass and box targets of 0, and no game info operation is queued
    // for it.
    if (!info.winCondition) return;
    const LevelWinCondition& w = *info.winCondition;

    int64_t grassTarget = 0;
    int64_t boxTarget = 0;
    // A later entry of the same type replaces an earlier one instead of adding to it: grass 10
    // followed by grass 20 gives a target of 20.
    for (const LevelTarget& task : w.otherTask) {
        if (task.type == gc::OtherTaskType::Grass) grassTarget = task.number;
        if (task.type == gc::OtherTaskType::Box) boxTarget = task.number;
    }
    // The level's grass list is used only when there is a grass target; without one the list is
    // ignored. The boxes below follow the same rule.
    if (grassTarget > 0) {
        logicGrass.init(grassTarget, this);
        if (info.grassList) logicGrass.addGrassList(&*info.grassList, gc::GrassAniType::None);
    }
    if (boxTarget > 0) {
        logicBox.init(boxTarget, this);
        // A null pointer tells the box module that the level lists no boxes; the module is still
        // started, because the target alone calls for it.
        logicBox.initBoxes(info.boxList ? &*info.boxList : nullptr);
    }

    winCondition.setWinConditionTime(w.time);
    winCondition.setWinConditionStep(w.step);
    winCondition.setWinConditionScore(w.score);
    winCondition.setWinConditionGrassNum(grassTarget);
    winCondition.setWinConditionBoxNum(boxTarget);
    // The star bar falls back to the winning score when the level gives no positive bar score:
    // barScore 0 with score 5000 makes a bar of 5000.
    winCondition.setAdventureBarScore(w.barScore > 0 ? w.barScore : w.score, w.starScoreLv1, w.starScoreLv2,
                                      w.starScoreLv3);
    for (const LevelTarget& t : w.collect) winCondition.setWinConditionCollectCandy(t.type, t.number);
    for (const LevelTarget& t : w.obstacle) winCondition.setWinConditionCollectObstacle(t.type, t.number);

    // Both stay empty without a positive target, which lets the screen tell a missing goal from
    // one with no progress yet.
    std::optional<GameViewGrassGoal> grassObj;
    std::optional<GameViewBoxGoal> boxObj;
    if (grassTarget > 0) {
        // Progress starts from the module's own count, so this must stay after addGrassList above.
        // Boxes, in contrast, start from 0.
        winCondition.addUserCollectGrassInfo(logicGrass.getCount());
        grassObj = GameViewGrassGoal{grassTarget, winCondition.getUserCollectGrassInfo()};
    }
    if (boxTarget > 0) {
        winCondition.addUserCollectBox(0);
        boxObj = GameViewBoxGoal{boxTarget, 0};
    }
    gameViewShowGameInfoOp(level, w.step, w.score, winCondition.collectCandy, winCondition.collectObstacle,
                           winCondition.adventureStarProgress, grassObj, boxObj);
}

// Places the level's listed candies, then walks the rows from top to bottom and draws a colour for
// each free cell. All draws come from one seeded source, so adding, dropping or reordering a draw
// changes every cell that follows.
void LogicController::fillBoard(const GameInfo& info) {
    namespace ct = gc::candytype;
    // True while one collect item still has to be put on the board by the fill. It turns false
    // once an item is placed, or at once when the listed candies already include one.
    bool collectInit = winCondition.isDropCollectCandy();
    const std::vector<LevelCandy> none;
    // Binds to an empty list when the level has none, so the code below needs no separate case.
    const std::vector<LevelCandy>& listed = info.candyList ? *info.candyList : none;
    for (const LevelCandy& c : listed)
        if (c.type) winCondition.addCollectCandyType(*c.type, 1);

    logicCandy.init(row, column);
    logicCandy.setCandyByJsonList(listed);
    if (logicCandy.hasCollectCandy()) collectInit = false;

    // Seeded right before the first draw, so the board depends on the level and its seed and not
    // on draws made for an earlier game.
    beanRand.setRandSeed(info.randseed);
    for (int64_t r = 1; r <= row; ++r) {
        for (int64_t c = 1; c <= column; ++c) {
            // A rope is not tested here, so a roped cell does get a colour. The collect item below
            // goes through isGridInvalid, which is stricter.
            if (logicCandy.hasCandy(r, c) || !logicBoard.isGridValid(r, c) ||
                logicBarr.isHadBarrier(r, c, gc::BarrierType::STONE))
                continue;
            logicCandy.setCandyByType(drawInitColour(r, c), gc::SpecCandyType::NORMAL, r, c);
        }
        // One try per row, after the row is filled. If the drawn column cannot hold the item, this
        // row goes without and the next one tries again, so a board may end up with no collect
        // item.
        if (!logicCandy.hasRowCandy(r) || !collectInit) continue;
        int64_t c = beanRand.getRand(1, column);
        if (isGridInvalid(r, c)) continue;
        // The random number is drawn even when no type comes back, so the sequence moves on either
        // way.
        int64_t type = winCondition.getNextCollectCandyType(beanRand.getRand(0, 3));
        if (type == ct::CANDY_TYPE_UNDEFINE) continue;
        // Replaces the candy already standing there, without a new test for runs.
        logicCandy.setCandyByType(type, gc::SpecCandyType::NORMAL, r, c);
        collectInit = false;
    }
    logicCandy.clearCandyByJsonList(listed);
    // Passing false keeps the colour bomb's birth from being shown: initialize sends the finished
    // candy grid to the screen right after this method.
    if (!getCanMove()) forceGenRayCandy(false);
}

// Draws and tests until a colour fits. With 5 colours and two neighbours of colour 3 to the left,
// a drawn 3 is rejected and another number from 1 to 5 is drawn.
int64_t LogicController::drawInitColour(int64_t r, int64_t c) {
    int64_t colour = beanRand.getRand(1, candyNumber);
    for (int draws = 1; !checkInitCandyInfo(r, c, colour); ++draws) {
        // Ends a search that may have no answer, such as a single colour with two equal
        // neighbours. The 1000th draw is the last one, and it is kept even though it completes a
        // run.
        if (draws >= kMaxColourDraws) {
            WARNING("LogicController: no colour of " + std::to_string(candyNumber) + " avoids a run at " +
                    std::to_string(r) + "x" + std::to_string(c));
            break;
        }
        colour = beanRand.getRand(1, candyNumber);
    }
    return colour;
}

bool LogicController::isGridInvalid(int64_t r, int64_t c) const {
    // Cells count from 1 in both directions. The range is tested first, so the stores are asked
    // only about cells on the board.
    if (r < 1 || r > row || c < 1 || c > column) return true;
    return !logicBoard.isGridValid(r, c) || logicBarr.isDropInvalid(r, c);
}

bool LogicController::isSwapCandy(std::optional<int64_t> row1, std::optional<int64_t> col1,
                                  std::optional<int64_t> row2, std::optional<int64_t> col2) const {
    // A missing coordinate is a plain refusal. Whether the two cells are neighbours is not tested
    // here, so a caller that needs this must check it itself.
    if (!row1 || !col1 || !row2 || !col2) return false;
    auto onBoard = [this](int64_t r, int64_t c) { return r >= 1 && r <= row && c >= 1 && c <= column; };
    if (!onBoard(*row1, *col1) || !onBoard(*row2, *col2)) return false;
    if (!logicCandy.hasCandy(*row1, *col1) || !logicCandy.hasCandy(*row2, *col2)) return false;
    return !isGridInvalid(*row1, *col1) && !isGridInvalid(*row2, *col2);
}

// The cell itself is not read, only its neighbours, so a colour can be tested before it is placed.
bool LogicController::checkInitCandyInfo(int64_t r, int64_t c, int64_t type) const {
    auto same = [&](int64_t rr, int64_t cc) {
        auto candy = logicCandy._getCandy(rr, cc);
        return candy && candy->type == type;
    };
    // The six pairs are the ways the cell can be the end or the middle of three in line. For the
    // cell 3,3 the first row holds 3,1 with 3,2, then 3,2 with 3,4, then 3,4 with 3,5. The pairs
    // to the right and below matter because listed candies may already stand there. At column 1
    // the first pair asks for columns -1 and 0, so the lookup also receives cells off the board.
    const int64_t pairs[6][4] = {{r, c - 2, r, c - 1}, {r, c - 1, r, c + 1}, {r, c + 1, r, c + 2},
                                 {r - 1, c, r - 2, c}, {r + 1, c, r + 2, c}, {r - 1, c, r + 1, c}};
    for (const auto& p : pairs)
        if (same(p[0], p[1]) && same(p[2], p[3])) return false;
    return true;
}

std::pair<bool, BombListPtr> LogicController::checkCandyBomb(const BoardPosPtr& pos1,
                                                             const BoardPosPtr& pos2) {
    // Created up front, so callers get a list and not a null pointer on every path, including
    // refusals.
    auto bombs = std::make_shared<BombList>();
    auto onBoard = [this](const BoardPosPtr& p) {
        return p && p->row >= 1 && p->row <= row && p->column >= 1 && p->column <= column;
    };
    // Null positions are refused here too, which allows the dereferences that follow.
    if (!onBoard(pos1) || !onBoard(pos2)) return {false, bombs};
    auto a = logicCandy.getCandy(pos1->row, pos1->column);
    auto b = logicCandy.getCandy(pos2->row, pos2->column);
    if (!a || !b || !a->isValid() || !b->isValid()) return {false, bombs};
    if (logicBarr.isHadBarrier(pos1->row, pos1->column, gc::BarrierType::ROPE) ||
        logicBarr.isHadBarrier(pos2->row, pos2->column, gc::BarrierType::ROPE))
        return {false, bombs};
    // A candy that a level put on a cell which cannot hold one is refused by the swap test, so it is no
    // move either: otherwise the search would offer a move that can never be made.
    if (isGridInvalid(pos1->row, pos1->column) || isGridInvalid(pos2->row, pos2->column))
        return {false, bombs};
    auto addNormal = [&](int64_t r, int64_t c) {
        (*bombs)[cellKey(r, c)] = std::make_shared<BeanBombInfo>(makePos(r, c), gc::BombType::NORMAL);
    };
    bool special = a->subtype != gc::SpecCandyType::NORMAL && b->subtype != gc::SpecCandyType::NORMAL;
    // A colour bomb swapped with a collect item is always swapped back: no move.
    auto rayOnCollect = [](const BeanCandyInfoPtr& ray, const BeanCandyInfoPtr& other) {
        return ray->subtype == gc::SpecCandyType::RAY && other->subtype == gc::SpecCandyType::NORMAL &&
               gc::candytype::isCollectItem(other->type);
    };
    if (rayOnCollect(a, b) || rayOnCollect(b, a)) return {false, bombs};
    // Two special candies, or a colour bomb with a partner not refused above, explode without any
    // run. This is settled before the store is touched, so the return needs no undo.
    if (special || a->subtype == gc::SpecCandyType::RAY || b->subtype == gc::SpecCandyType::RAY) {
        addNormal(pos1->row, pos1->column);
        addNormal(pos2->row, pos2->column);
        return {true, bombs};
    }
    // From here to the second exchange the store holds the tried move, so a return placed between
    // the two would leave the board changed.
    logicCandy.changeCandyPos(pos1, pos2);
    bool found = false;
    // A matched cell that was asked about holds the other cell's candy before the move.
    auto collect = [&](const BoardPosPtr& asked, const BoardPosPtr& other) {
        BombCheck check = logicBomb.checkBomb(asked->row, asked->column);
        if (!check.list) return;
        found = true;
        for (const auto& [cell, bomb] : *check.list) {
            if (!bomb || !bomb->pos) continue;
            // Example: 4,4 is swapped with 4,5 and a run forms at 4,2, 4,3 and 4,4. The candy now
            // at 4,4 really stands at 4,5, so the list names 4,2, 4,3 and 4,5, the cells a hint
            // has to light up.
            if (*bomb->pos == *asked)
                addNormal(other->row, other->column);
            else
                addNormal(bomb->pos->row, bomb->pos->column);
        }
    };
    // Either candy may complete a run at its new place, so both ends are asked. Cells found twice
    // collapse into one entry, since the list is keyed by cell.
    collect(pos1, pos2);
    collect(pos2, pos1);
    logicCandy.changeCandyPos(pos1, pos2);
    return {found, bombs};
}

void LogicController::showGamePage() {
    logicPK.showGamePage();
}

void LogicController::showReadyGo() {
    logicPK.showReadyGo();
}

void LogicController::readyGoDidFinish() {
    logicPK.readyGoDidFinish();
}

void LogicController::showGuide(std::optional<double> isShow, const std::optional<std::string>& lan) {
    // A missing flag, a flag of 0 or a missing language shows no banner; an unrecognised language
    // gets the English one.
    if (!isShow || *isShow == 0 || !lan) return;
    if (*lan == "id")
        gameViewShowBannerOp(gc::BannerType::GUIDE_ID);
    else if (*lan == "hi")
        gameViewShowBannerOp(gc::BannerType::GUIDE_HI);
    else
        gameViewShowBannerOp(gc::BannerType::GUIDE_EN);
}

void LogicController::pkGameOver() {
    logicPK.pkGameOver();
}

void LogicController::vodrePKOpNotify() {
    logicPK.vodrePKOpNotify();
}

void LogicController::pkGameRefresh(const Json& opInfo) {
    logicPK.pkGameRefresh(opInfo);
}

void LogicController::reportSwap(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    logicPK.reportSwap(pos1, pos2);
}

void LogicController::reportScore() {
    logicPK.reportScore();
}

void LogicController::reportCombo(int64_t comboType, std::optional<int64_t> num,
                                  const std::optional<ComboTypeList>& typeList) {
    logicPK.reportCombo(comboType, num, typeList);
}

void LogicController::reportComboStati(int64_t action) {
    logicPK.reportComboStati(action);
}

void LogicController::didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& list) {
    logicPK.didFinishInitAvatar(list);
}

void LogicController::avatarClickEvent(const Json& clicked, double centerX, double centerY) {
    logicPK.avatarClickEvent(clicked, centerX, centerY);
}

void LogicController::timerHandle(double interval) {
    logicTimer.timerHandle(interval);
}

void LogicController::showMoveTip(const BoardPosPtr& pos1, const BoardPosPtr& pos2,
                                  const BombListPtr& bombList) {
    // Tested before the automatic mode, so self-made moves also wait for the current animation.
    if (playAni) return;
    if (autoTest) {
        candySwapCallBack(pos1, pos2);
        return;
    }
    auto cells = std::make_shared<PosList>();
    // Without a list the hint is empty, but the steps below still run and return the previously
    // hinted cells to normal.
    if (bombList)
        for (const auto& [cell, bomb] : *bombList)
            if (bomb && bomb->pos) cells->push_back(bomb->pos);
    gameViewShowMoveTipOp(0, cells);
    // The operation gets its own copy of the old cells, because the member is overwritten on the
    // next line while the operation is still queued.
    if (!showMoveTipList.empty()) gameViewShowCandyNormalOp(std::make_shared<PosList>(showMoveTipList));
    showMoveTipList = *cells;
}

// The turn's links; the swap, bomb, fall, ray, turntable, step-reward and collect resolution answer these.
void LogicController::candySwapCallBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    logicSwap.candySwapCallBack(pos1, pos2);
}
void LogicController::swapCandyDidFinish(const BoardPosPtr& pos, const BoardPosPtr& pos1,
                                         const BoardPosPtr& pos2) {
    logicSwap.swapCandyDidFinish(pos, pos1, pos2);
}
void LogicController::showCandyShowFinishPart1(const BeanBombInfoPtr& bomb) {
    logicBombPhase.showCandyShowFinishPart1(bomb);
}
void LogicController::showCandyShowFinishPart2(const BeanBombInfoPtr&) {}
void LogicController::candyBombDidFinish(const BeanBombInfoPtr& bomb, const BombListPtr& list) {
    logicBombPhase.candyBombDidFinish(bomb, list);
}
void LogicController::showRayShowFinish(const BeanBombInfoPtr& bomb) {
    logicRay.showRayShowFinish(bomb);
}
void LogicController::specCandyShowFinish(const BoardPosPtr& pos) {
    // Asked before the bomb phase handles this end, so the answer reflects the state the animation
    // finished in. The reshuffle's follow-up waits until the phase has done its own work.
    const bool reshuffleShown = moveSearch.reshuffleBombShown(pos);
    logicBombPhase.specCandyShowFinish(pos);
    if (reshuffleShown) logicQuietBoard.reshuffleShown();
}
void LogicController::dropCandyDidFinish(const BoardPosPtr& startPos, const BoardPosPtr& endPos) {
    logicBombPhase.dropCandyDidFinish(startPos, endPos);
}
void LogicController::candyRayFinish(const BeanBombInfoPtr& startBombInfo, const BoardPosPtr& pos) {
    logicRay.candyRayFinish(startBombInfo, pos);
}
void LogicController::RayToRayBombFinish(const BoardPosPtr& pos, int64_t step) {
    logicRay.RayToRayBombFinish(pos, step);
}
void LogicController::newCandyCreateFinish(const BoardPosPtr& pos) {
    logicSwap.newCandyCreateFinish(pos);
}
void LogicController::barrierBombDidFinish(int64_t r, int64_t c, int64_t type,
                                           const BeanBarrierListPtr& list) {
    logicObstacle.barrierBombDidFinish(r, c, type, list);
}
void LogicController::showGameOverInfoFinish() {
    logicGameEnd.showGameOverInfoFinish();
}
void LogicController::stepRewardStep1Finish(const BoardPosPtr& pos) {
    logicStepReward.stepRewardStep1Finish(pos);
}
void LogicController::stepRewardStep2Finish(const BoardPosPtr& pos) {
    logicStepReward.stepRewardStep2Finish(pos);
}
void LogicController::showCollectFinish(int64_t collectType, int64_t type) {
    logicStepReward.showCollectFinish(collectType, type);
}
void LogicController::grassShowDidFinish(const BoardPosPtr& pos) {
    logicStepReward.grassShowDidFinish(pos);
}
void LogicController::turntableDidFinish(const BoardPosPtr& pos) {
    logicQuietBoard.turntableDidFinish(pos);
}
void LogicController::boxScaleAniDidFinish(const BoardPosPtr& pos) {
    logicStepReward.boxScaleAniDidFinish(pos);
}
void LogicController::genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype) {
    // A birth reported through this callback is an ordinary one: with sound, and not a reward.
    logicBombPhase.genSpecCandy(pos, type, subtype, false, false);
}

// Answers from the flags first and then from the ledger, and stops at the first sign of a phase
// still open. onUpdate relies on it to hold back the first offer of a move.
bool LogicController::isMoveRunning() const {
    namespace op = gc::LogicOpType;
    // Once a game is over the end of a swap is ignored, and in a duel the end of a fall too: the move's
    // chain stops there, and the cells and the move flag those ends would have cleared wait on nothing.
    // What a level plays after its end (final blasts, falls, step rewards) is all in the ledger.
    const bool over = gameState == gameState::GAME_STATE_GAME_OVER;
    const bool chainStopped = over && isDuel();
    // The bomb-phase flag adds nothing to the ledger's BOMB set, so it is not asked.
    if ((playAni && !over) || rayTorayAni || logicRay.isSweepRunning()) return true;
    // The obstacles a phase damaged and the cells of a sweep are records of what was hit, not
    // animations waited on.
    for (int key : {op::SWAP, op::BOMB, op::DROP, op::GEN_CANDY, op::SHOW_RAY_ANI, op::TURN_TABLE_CANDY_LIST,
                    op::STEP_REWARD_CANDY, op::SHOW_STEP_REWARD_BEFORE_MOVE, op::SHOW_STEP_REWARD_MOVEING}) {
        // With only a DROP entry left after the end, a level still counts as moving while a duel
        // does not. A leftover SWAP entry is passed over in both.
        if ((key == op::SWAP && over) || (key == op::DROP && chainStopped)) continue;
        if (!logicOp.isOpListEmpty(key)) return true;
    }
    return false;
}

void LogicController::gameViewShowGrass(const PosListPtr& posList, int64_t aniType) {
    // The base class is named on purpose: an unqualified call would reach this override again and
    // recurse without end. The same holds for the five builders below.
    UIController::gameViewShowGrass(posList, aniType);
}

void LogicController::gameViewShowCollectGrass(const BoardPosPtr& pos) {
    UIController::gameViewShowCollectGrass(pos);
}

void LogicController::gameViewShowBoxes(const BeanBoxListPtr& list) {
    UIController::gameViewShowBoxes(list);
}

void LogicController::gameViewShowBoxAni(const BoardPosPtr& boxPos, int64_t aniType) {
    UIController::gameViewShowBoxAni(boxPos, aniType);
}

void LogicController::gameViewShowCollectBox(const BoardPosPtr& pos) {
    UIController::gameViewShowCollectBox(pos);
}

void LogicController::gameViewShowCombo(int64_t comboType, int64_t side, const GameViewComboDataPtr& data) {
    UIController::gameViewShowCombo(comboType, side, data);
}

BeanCandyInfoPtr LogicController::getCandy(int64_t r, int64_t c) const {
    return logicCandy.getCandy(r, c);
}

}  // namespace zarvoroot
