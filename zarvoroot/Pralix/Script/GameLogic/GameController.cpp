/*
 * Runs the game from two inputs: host messages, which start, end or refresh a match, and the frame
 * tick, which empties the match controller's queue. Starting and resetting also send their view
 * operations out at once, without waiting for a frame. The initFinish_ flag gates the tick: it is
 * set after the set-up operations have gone out and cleared by a reset.
 */
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"

#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace key = GameConstants::jsonkey;

}  // namespace

// Members are built in the order of their declaration, so logicController_ has to stay declared
// before commandController_, which is given it here.
GameController::GameController()
    : logicController_(std::make_shared<LogicController>()),
      commandController_(std::make_unique<CommandController>(logicController_)) {}

void GameController::dispatch(const UIController::OpList& list) {
    if (!list.empty()) commandController_->handleOpeartion(list);
}

void GameController::OnUpdate(double) {
    if (initFinish_) dispatch(logicController_->onUpdate());
}

void GameController::OnData(const std::string& jsonStr) {
    debug_log("json = %s", jsonStr);
    GAME_LOG("gameController:OnData json:" + jsonStr);
    auto message = json::parse(jsonStr, "host message");
    if (!message || !message->is_object()) {
        debug_log("OnData json can't decode %s", jsonStr);
        return;
    }
    const Json* type = json::find(*message, key::JSON_KEY_OPERATION_TYPE);
    const Json* info = json::find(*message, key::JSON_KEY_OPERATION_INFO);
    Json opInfo = info ? *info : Json();
    if (type && type->is_number()) {
        double code = type->get<double>();
        // Compared as doubles, so 3.0 matches code 3, while 3.5 matches nothing instead of being
        // cut to 3.
        auto is = [code](int optype) { return code == static_cast<double>(optype); };
        if (is(gc::optype::OPTYPE_START_GAME))
            startGame(opInfo);
        else if (is(gc::optype::OPTYPE_EXIT_GAME))
            reset();
        else if (is(gc::optype::OPTYPE_GAME_MATCH_FINISH))
            showGamePage();
        else if (is(gc::optype::OPTYPE_GAME_END))
            pkGameOver();
        else if (is(gc::optype::OPTYPE_PK_REFRESH_GAME))
            pkGameRefresh(opInfo);
    }
    GAME_LOG("OnData end");
}

void GameController::startGame(const Json& opInfo) {
    auto info = GameInfo::fromTable(opInfo);
    if (info) {
        if (auto why = info->unplayableReason()) {
            ERROR("gameController: start refused, " + *why);
            return;
        }
    }
    reset();
    // Without readable level data the running match has still been reset, and no new one starts.
    if (info) initialize(*info);
}

void GameController::initialize(const GameInfo& info) {
    gameInfo_ = info;
    auto setUp = logicController_->initialize(info);
    dispatch(setUp);
    initFinish_ = true;
    logicController_->toApp.operationInfo(gc::appop::APP_OP_GAME_DRAW_FINISH, json::object());
}

void GameController::reset() {
    logicController_->reset();
    // Drained by hand, because OnUpdate does nothing once the flag below is false or before a
    // first start.
    dispatch(logicController_->onUpdate());
    initFinish_ = false;
}

void GameController::showGamePage() {
    if (logicController_) logicController_->showGamePage();
}

void GameController::pkGameOver() {
    if (logicController_) logicController_->pkGameOver();
}

void GameController::pkGameRefresh(const Json& opInfo) {
    if (logicController_) logicController_->pkGameRefresh(opInfo);
}

}  // namespace zarvoroot
