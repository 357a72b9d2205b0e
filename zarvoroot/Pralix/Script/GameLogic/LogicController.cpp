#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarClickOpInfo.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGamePkOpStati.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;
namespace key = GameConstants::jsonkey;

// Draws of one cell's colour before the fill gives up looking for one that makes no run.
constexpr int kMaxColourDraws = 1000;

Json cellList(const std::vector<LevelCell>& cells) {
    Json out = Json::array();
    for (const LevelCell& c : cells) {
        Json e = json::object();
        if (c.row) e[key::JSON_KEY_ROW] = *c.row;
        if (c.column) e[key::JSON_KEY_COLUMN] = *c.column;
        if (c.type) e[key::JSON_KEY_TYPE] = *c.type;
        out.push_back(e);
    }
    return out;
}

Json candyList(const std::optional<std::vector<LevelCandy>>& candies) {
    Json out = Json::array();
    if (!candies) return out;
    for (const LevelCandy& c : *candies) {
        Json e = json::object();
        if (c.row) e["row"] = *c.row;
        if (c.column) e["column"] = *c.column;
        if (c.type) e["type"] = *c.type;
        if (c.subtype) e["subtype"] = *c.subtype;
        out.push_back(e);
    }
    return out;
}

// A user id in one form, whatever JSON kind the host used for it.
std::optional<std::string> uidText(const Json* v) {
    if (!v || v->is_null()) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return numberText(v->get<double>());
    return textForm(*v);
}

std::optional<int64_t> wholeNumber(const Json* v) {
    if (!v || !v->is_number()) return std::nullopt;
    return static_cast<int64_t>(v->get<double>());
}

}  // namespace

LogicController::LogicController() {
    toApp.setCandyLookup([this](int64_t r, int64_t c) { return logicCandy.getCandy(r, c); });
}

void LogicController::reset() {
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
    playAni = false;
    swapCandyReturn = false;
    successiveTime = 0;
    bombNumber = 0;
    idleTime = 0;
    showMoveTipList.clear();
    showOpEffectList.clear();
    showCollectCandy = false;
    candyGenSpecCandyInfos.clear();
    rayBombList.clear();
    candyMoveInfoList.reset();
    emptyPosList.reset();
    opId = 0;
    opIdEn = 0;

    logicOp.clearAllOp();
    logicBoard.clear();
    logicCandy.clearAll();
    logicBarr.clearAll();
    stati.reset();
    helper.reset();
    logicCombo.clear();
    logicBomb.clear();
    logicGrass.clear();
    logicBox.clear();
    logicCollectOp.clear();
}

UIController::OpList LogicController::initialize(const GameInfo& info) {
    reset();
    vodrePKOpNotify();

    gameId = info.gameId;
    vsType = info.vs_type;
    level = info.level;
    isLocalGameId = info.isLocalGameId;
    candyNumber = info.candyNumber;
    row = info.row;
    column = info.column;

    logicBomb.init(row, column, this);

    logicBoard.init(row, column);
    logicBoard.initBoard(row, column, isDuel() ? gc::gridtype::SOLID_DARK : gc::gridtype::SOLID_LIGHT);
    logicBoard.setBoardByJsonList(cellList(info.board));
    gameViewInitBoardOp(row, column, std::make_shared<BeanGrid<BeanSubBoard>>(logicBoard.getList()), vsType);

    logicPosList.setPosListByJsonList(cellList(info.outputList));
    gameViewInitOutPutListOp(logicPosList.getList());

    logicTurntable.setTurntableListByJsonList(cellList(info.turntables));
    gameViewShowTurntable(logicTurntable.getList());

    setUpWinCondition(info);

    logicBarr.init(row, column);
    logicBarr.setBarrByJsonList(cellList(info.obstacleInfo));
    if (logicBarr.hadBarr())
        gameViewInitBarrierOp(std::make_shared<BeanGrid<BeanGridBarrierInfo>>(logicBarr.getList()));

    fillBoard(info);
    gameViewInitCandyOp(std::make_shared<BeanGrid<BeanCandyInfo>>(logicCandy.getList()));

    OpList setUp = getOpInfos();
    idleTime = 0;
    autoTest = info.autoTest;

    if (isDuel()) {
        uid = info.uid;
        roomId = info.roomId;
        gameViewStartCountDown(winCondition.getWinConditionTime(), true);
        logicCombo.init(vsType, uid);
        pkGuideData = PkGuideData{info.showguide, info.lan};
    } else {
        gameState = gs::GAME_STATE_RUNNING;
    }
    return setUp;
}

void LogicController::setUpWinCondition(const GameInfo& info) {
    winCondition.clearWinCondition();
    winCondition.setWinConditionGrassNum(0);
    winCondition.setWinConditionBoxNum(0);
    if (!info.winCondition) return;
    const LevelWinCondition& w = *info.winCondition;

    int64_t grassTarget = 0;
    int64_t boxTarget = 0;
    for (const LevelTarget& task : w.otherTask) {
        if (task.type == gc::OtherTaskType::Grass) grassTarget = task.number;
        if (task.type == gc::OtherTaskType::Box) boxTarget = task.number;
    }
    if (grassTarget > 0) {
        logicGrass.init(grassTarget, this);
        if (info.grassList) logicGrass.addGrassList(&*info.grassList, gc::GrassAniType::None);
    }
    if (boxTarget > 0) {
        logicBox.init(boxTarget, this);
        logicBox.initBoxes(info.boxList ? &*info.boxList : nullptr);
    }

    winCondition.setWinConditionTime(w.time);
    winCondition.setWinConditionStep(w.step);
    winCondition.setWinConditionScore(w.score);
    winCondition.setWinConditionGrassNum(grassTarget);
    winCondition.setWinConditionBoxNum(boxTarget);
    winCondition.setAdventureBarScore(w.barScore > 0 ? w.barScore : w.score, w.starScoreLv1, w.starScoreLv2,
                                      w.starScoreLv3);
    for (const LevelTarget& t : w.collect) winCondition.setWinConditionCollectCandy(t.type, t.number);
    for (const LevelTarget& t : w.obstacle) winCondition.setWinConditionCollectObstacle(t.type, t.number);

    std::optional<GameViewGrassGoal> grassObj;
    std::optional<GameViewBoxGoal> boxObj;
    if (grassTarget > 0) {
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

void LogicController::fillBoard(const GameInfo& info) {
    namespace ct = gc::candytype;
    bool collectInit = winCondition.isDropCollectCandy();
    if (info.candyList)
        for (const LevelCandy& c : *info.candyList)
            if (c.type) winCondition.addCollectCandyType(*c.type, 1);

    Json listed = candyList(info.candyList);
    logicCandy.init(row, column);
    logicCandy.setCandyByJsonList(listed);
    if (logicCandy.hasCollectCandy()) collectInit = false;

    beanRand.setRandSeed(info.randseed);
    for (int64_t r = 1; r <= row; ++r) {
        for (int64_t c = 1; c <= column; ++c) {
            if (logicCandy.hasCandy(r, c) || !logicBoard.isGridValid(r, c) ||
                logicBarr.isHadBarrier(r, c, gc::BarrierType::STONE))
                continue;
            logicCandy.setCandyByType(drawInitColour(r, c), gc::SpecCandyType::NORMAL, r, c);
        }
        if (!logicCandy.hasRowCandy(r) || !collectInit) continue;
        int64_t c = beanRand.getRand(1, column);
        if (isGridInvalid(r, c)) continue;
        int64_t type = winCondition.getNextCollectCandyType(beanRand.getRand(0, 3));
        if (type == ct::CANDY_TYPE_UNDEFINE) continue;
        logicCandy.setCandyByType(type, gc::SpecCandyType::NORMAL, r, c);
        collectInit = false;
    }
    logicCandy.clearCandyByJsonList(listed);
    if (!getCanMove()) forceGenRayCandy(false);
}

int64_t LogicController::drawInitColour(int64_t r, int64_t c) {
    int64_t colour = beanRand.getRand(1, candyNumber);
    for (int draws = 1; !checkInitCandyInfo(r, c, colour); ++draws) {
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
    if (r < 1 || r > row || c < 1 || c > column) return true;
    return !logicBoard.isGridValid(r, c) || logicBarr.isDropInvalid(r, c);
}

bool LogicController::isSwapCandy(std::optional<int64_t> row1, std::optional<int64_t> col1,
                                  std::optional<int64_t> row2, std::optional<int64_t> col2) const {
    if (!row1 || !col1 || !row2 || !col2) return false;
    auto onBoard = [this](int64_t r, int64_t c) { return r >= 1 && r <= row && c >= 1 && c <= column; };
    if (!onBoard(*row1, *col1) || !onBoard(*row2, *col2)) return false;
    if (!logicCandy.hasCandy(*row1, *col1) || !logicCandy.hasCandy(*row2, *col2)) return false;
    return !isGridInvalid(*row1, *col1) && !isGridInvalid(*row2, *col2);
}

bool LogicController::checkInitCandyInfo(int64_t r, int64_t c, int64_t type) const {
    auto same = [&](int64_t rr, int64_t cc) {
        auto candy = logicCandy._getCandy(rr, cc);
        return candy && candy->type == type;
    };
    const int64_t pairs[6][4] = {{r, c - 2, r, c - 1}, {r, c - 1, r, c + 1}, {r, c + 1, r, c + 2},
                                 {r - 1, c, r - 2, c}, {r + 1, c, r + 2, c}, {r - 1, c, r + 1, c}};
    for (const auto& p : pairs)
        if (same(p[0], p[1]) && same(p[2], p[3])) return false;
    return true;
}

std::pair<bool, BombListPtr> LogicController::checkCandyBomb(const BoardPosPtr& pos1,
                                                             const BoardPosPtr& pos2) {
    auto bombs = std::make_shared<BombList>();
    auto onBoard = [this](const BoardPosPtr& p) {
        return p && p->row >= 1 && p->row <= row && p->column >= 1 && p->column <= column;
    };
    if (!onBoard(pos1) || !onBoard(pos2)) return {false, bombs};
    auto a = logicCandy.getCandy(pos1->row, pos1->column);
    auto b = logicCandy.getCandy(pos2->row, pos2->column);
    if (!a || !b || !a->isValid() || !b->isValid()) return {false, bombs};
    if (logicBarr.isHadBarrier(pos1->row, pos1->column, gc::BarrierType::ROPE) ||
        logicBarr.isHadBarrier(pos2->row, pos2->column, gc::BarrierType::ROPE))
        return {false, bombs};
    auto addNormal = [&](int64_t r, int64_t c) {
        (*bombs)[cellKey(r, c)] = std::make_shared<BeanBombInfo>(makePos(r, c), gc::BombType::NORMAL);
    };
    bool special = a->subtype != gc::SpecCandyType::NORMAL && b->subtype != gc::SpecCandyType::NORMAL;
    if (special || a->subtype == gc::SpecCandyType::RAY || b->subtype == gc::SpecCandyType::RAY) {
        addNormal(pos1->row, pos1->column);
        addNormal(pos2->row, pos2->column);
        return {true, bombs};
    }
    logicCandy.changeCandyPos(pos1, pos2);
    bool found = false;
    // A matched cell that was asked about holds the other cell's candy before the move.
    auto collect = [&](const BoardPosPtr& asked, const BoardPosPtr& other) {
        BombCheck check = logicBomb.checkBomb(asked->row, asked->column);
        if (!check.list) return;
        found = true;
        for (const auto& [cell, bomb] : *check.list) {
            if (!bomb || !bomb->pos) continue;
            if (*bomb->pos == *asked)
                addNormal(other->row, other->column);
            else
                addNormal(bomb->pos->row, bomb->pos->column);
        }
    };
    collect(pos1, pos2);
    collect(pos2, pos1);
    logicCandy.changeCandyPos(pos1, pos2);
    return {found, bombs};
}

void LogicController::showGamePage() {
    if (isDuel()) {
        showReadyGo();
        gameState = gs::GAME_STATE_READY;
    } else {
        gameState = gs::GAME_STATE_RUNNING;
    }
}

void LogicController::showReadyGo() {
    gameViewShowBannerOp(gc::BannerType::READY_GO);
    toApp.playReadyGoVoice();
}

void LogicController::readyGoDidFinish() {
    gameState = gs::GAME_STATE_RUNNING;
    gameViewStartCountDown();
    if (pkGuideData) showGuide(pkGuideData->showGuide, pkGuideData->lan);
}

void LogicController::showGuide(std::optional<double> isShow, const std::optional<std::string>& lan) {
    if (!isShow || *isShow == 0 || !lan) return;
    if (*lan == "id")
        gameViewShowBannerOp(gc::BannerType::GUIDE_ID);
    else if (*lan == "hi")
        gameViewShowBannerOp(gc::BannerType::GUIDE_HI);
    else
        gameViewShowBannerOp(gc::BannerType::GUIDE_EN);
}

void LogicController::pkGameOver() {
    if (isDuel()) gameState = gs::GAME_STATE_GAME_OVER;
}

void LogicController::vodrePKOpNotify() {
    std::weak_ptr<LogicController> self = weak_from_this();
    helper.vodrePKOpNotify([self](bool, const std::optional<std::string>& text) {
        if (auto controller = self.lock()) controller->pkOpNotify(text);
    });
}

void LogicController::stepClock(const Json* lastTime) {
    auto serverTime = wholeNumber(lastTime);
    if (!serverTime) return;
    int64_t remaining = winCondition.getRemainingTime();
    if (*serverTime >= remaining) return;
    winCondition.addUserTime(remaining - *serverTime);
    gameViewUpdateUserTimeOp(winCondition.getRemainingTime());
}

void LogicController::showOpponentBar(const Json& player) {
    int64_t score = wholeNumber(json::find(player, "score")).value_or(0);
    GameViewChangeProgressBarOp(gc::Side::Right, winCondition.getProgressbyScore(score), score);
}

void LogicController::pkOpNotify(const std::optional<std::string>& text) {
    if (!text) return;
    auto push = json::parse(*text, "PK push");
    if (!push || !push->is_object()) return;
    const Json* players = json::find(*push, key::JSON_KEY_PLAYER_INFO);
    stepClock(json::find(*push, key::JSON_KEY_LAST_TIME));
    if (!uid || !players || !players->is_array()) return;
    const Json* opponent = nullptr;
    for (const Json& p : *players)
        if (p.is_object() && uidText(json::find(p, "uid")) != uid) {
            opponent = &p;
            break;
        }
    if (!opponent) return;
    debug_log("operationNotify uid=%s push=%s", *uid, *text);
    int64_t transid = wholeNumber(json::find(*opponent, "transid")).value_or(0);
    if (transid == opIdEn) return;
    opIdEn = transid;
    const Json* extra = json::find(*opponent, "extra_info");
    logicCombo.showComboByJson(this, uidText(json::find(*opponent, "uid")), extra ? *extra : Json());
    showOpponentBar(*opponent);
    debug_log("operationNotify callback jsonStr=%s", *text);
}

void LogicController::pkGameRefresh(const Json& opInfo) {
    if (!opInfo.is_array() || opInfo.empty() || !opInfo.front().is_object()) {
        WARNING("LogicController: a refresh without its state is dropped");
        return;
    }
    const Json& state = opInfo.front();
    stepClock(json::find(state, key::JSON_KEY_LAST_TIME));
    const Json* players = json::find(state, key::JSON_KEY_PLAYER_INFO);
    if (!players || !players->is_array()) return;
    for (const Json& p : *players) {
        if (!p.is_object() || (uid && uidText(json::find(p, "uid")) == uid)) continue;
        opIdEn = wholeNumber(json::find(p, "transid")).value_or(0);
        showOpponentBar(p);
    }
}

void LogicController::reportSwap(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (!pos1 || !pos2) return;
    BeanOpInfo::OpData opdata{pos1->row, pos1->column, pos2->row, pos2->column};
    ++opId;
    auto score = static_cast<double>(winCondition.getUserScore());
    if (isDuel()) {
        helper.reportPKData(gameId, roomId, BeanOpInfo(opId, score, opdata), callback());
        return;
    }
    Json extra = json::object();
    extra[key::JSON_KEY_LEVEL] = std::to_string(level);
    extra[key::JSON_KEY_IS_LOCAL_GAME_ID] = isLocalGameId ? "1" : "0";
    helper.reportPassData(gameId, BeanOpInfo(opId, score, opdata, winCondition.getCollectList(), extra),
                          callback());
}

void LogicController::reportScore() {
    if (!isDuel()) return;
    ++opId;
    helper.reportPKData(gameId, roomId,
                        BeanOpInfo(opId, static_cast<double>(winCondition.getUserScore()), {}), callback());
}

void LogicController::reportCombo(int64_t comboType, std::optional<int64_t> num,
                                  const std::optional<ComboTypeList>& typeList) {
    if (!isDuel()) return;
    std::optional<std::vector<BeanOpInfoExtra::TypeInfo>> types;
    if (typeList) {
        types.emplace();
        for (const auto& t : *typeList) types->push_back({t.type, t.subtype});
    }
    ++opId;
    BeanOpInfo row(opId, static_cast<double>(winCondition.getUserScore()), {}, Json(),
                   BeanOpInfoExtra(comboType, num, types));
    helper.reportPKData(gameId, roomId, row, callback());
}

void LogicController::reportComboStati(int64_t action) {
    if (!isDuel()) return;
    toApp.sendStati(gc::appop::APP_OP_GAME_REPORT, BeanGamePkOpStati(action, level, roomId).toJson());
}

ProtoHelper::Callback LogicController::callback() const {
    return [](bool, const std::optional<std::string>& text) {
        debug_log("reportScore callback jsonStr=%s", text.value_or("nil"));
    };
}

void LogicController::didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& list) {
    if (list.empty()) return;
    Json detail = Json::array();
    for (const auto& a : list) detail.push_back(a.toJson());
    toApp.operationInfo(gc::appop::APP_OP_GAME_USER_INFO, detail);
}

void LogicController::avatarClickEvent(const Json& clicked, double centerX, double centerY) {
    toApp.operationInfo(gc::appop::APP_OP_GAME_USER_CLICK,
                        BeanAvatarClickOpInfo(clicked, centerX, centerY).toJson());
}

// The turn's links; the swap, bomb, fall, ray, turntable, step-reward and collect resolution answer these.
void LogicController::candySwapCallBack(const BoardPosPtr&, const BoardPosPtr&) {}
void LogicController::swapCandyDidFinish(const BoardPosPtr&, const BoardPosPtr&, const BoardPosPtr&) {}
void LogicController::showCandyShowFinishPart1(const BeanBombInfoPtr&) {}
void LogicController::showCandyShowFinishPart2(const BeanBombInfoPtr&) {}
void LogicController::candyBombDidFinish(const BeanBombInfoPtr&, const BombListPtr&) {}
void LogicController::showRayShowFinish(const BeanBombInfoPtr&) {}
void LogicController::specCandyShowFinish(const BoardPosPtr&) {}
void LogicController::dropCandyDidFinish(const BoardPosPtr&, const BoardPosPtr&) {}
void LogicController::candyRayFinish(const BeanBombInfoPtr&, const BoardPosPtr&) {}
void LogicController::RayToRayBombFinish(const BoardPosPtr&, int64_t) {}
void LogicController::newCandyCreateFinish(const BoardPosPtr&) {}
void LogicController::barrierBombDidFinish(int64_t, int64_t, int64_t, const BeanBarrierListPtr&) {}
void LogicController::showGameOverInfoFinish() {}
void LogicController::stepRewardStep1Finish(const BoardPosPtr&) {}
void LogicController::stepRewardStep2Finish(const BoardPosPtr&) {}
void LogicController::showCollectFinish(int64_t, int64_t) {}
void LogicController::grassShowDidFinish(const BoardPosPtr&) {}
void LogicController::turntableDidFinish(const BoardPosPtr&) {}
void LogicController::boxScaleAniDidFinish(const BoardPosPtr&) {}
void LogicController::timerHandle(double) {}
void LogicController::genSpecCandy(const BoardPosPtr&, int64_t, int64_t) {}

void LogicController::gameViewShowGrass(const PosListPtr& posList, int64_t aniType) {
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
