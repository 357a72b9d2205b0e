/*
 * Unpacks queued view operations into drawer calls. The list walk hands each record to a switch
 * over its operation code, the chosen handler views the record as the class that belongs to that
 * code, and the fields go on to the one drawer member as arguments. The pairing of code and class
 * lives only in these handlers: a record of the wrong class still leads to a drawer call, with
 * absent values in place of its fields. No handler keeps anything from one record to the next, so
 * the effect of a list depends on its order and on the screen behind the drawer.
 */
#include "zarvoroot/Pralix/Script/GameLogic/CommandController.h"

#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace cmd = GameConstants::gamecommand;

// The record's field, or the field's absent value when the record is of another class.
template <class Record, class T>
T field(const GameViewOp& op, T Record::*member) {
    // The class is checked anew for each field a handler asks for, and the answer is the same each
    // time, so a record gives either all its fields or none. T is taken from the member's own
    // type: an optional member yields nullopt and a pointer member yields null.
    const Record* r = op.as<Record>();
    return r ? r->*member : T{};
}

}  // namespace

// The drawer member already exists when this body runs. It passes the receiver straight on and
// keeps no copy, so the screen has to be in place by now: the hand-over is not repeated here for a
// screen that comes later. The pointer is weak, so the receiver's life stays with its owner.
CommandController::CommandController(std::weak_ptr<GameRenderCallback> gamerController) {
    drawer_.updateController(std::move(gamerController));
}

void CommandController::handleOpeartion(const UIController::OpList& opInfos) {
    for (const GameViewOpPtr& op : opInfos) {
        // A null record ends the walk just as one without a code does. Of three records with a
        // null second one, the first is drawn and the third is never reached.
        if (!op || !op->opType) return;
        // Logged before the switch, so codes that have no handler show up in the log too.
        debug_log("CommandController:handleOpeartion opType:%d", *op->opType);
        // The result is dropped on purpose of the walk: an unknown code returns false, nothing is
        // drawn for it, and the loop goes on with the next record.
        dispatch(*op->opType, *op);
    }
}

// A new code needs a case here and a handler that reads the record class queued under that code;
// the compiler checks neither pairing. True means that a handler was called, not that the record
// had the right class or that a screen was there to draw it.
bool CommandController::dispatch(int opType, const GameViewOp& op) {
    switch (opType) {
        case cmd::GAME_COMMAND_INIT_BOARD:
            handleOpeartionInitBoard(op);
            break;
        case cmd::GAME_COMMAND_INIT_CANDY:
            handleOpeartionInitCandy(op);
            break;
        case cmd::GAME_COMMAND_SWAP_CANDY:
            handleOpeartionSwapCandy(op);
            break;
        case cmd::GAME_COMMAND_SIGLE_CANDY_BOMB:
            handleOpeartionSigleCandyBomb(op);
            break;
        case cmd::GAME_COMMAND_CANDY_DROP:
            handleOpeartionCandyDrop(op);
            break;
        case cmd::GAME_COMMAND_SHOW_SPECIAL_CANDY:
            handleOpeartionShowSpecialCandy(op);
            break;
        case cmd::GAME_COMMAND_RAY_CANDY_BOMB:
            handleOpeartionRayCandyBomb(op);
            break;
        case cmd::GAME_COMMAND_INIT_BARRIER:
            handleOpeartionInitBarrier(op);
            break;
        case cmd::GAME_COMMAND_BARRIER_BOMB:
            handleOpeartionBarrierBomb(op);
            break;
        case cmd::GAME_COMMAND_SHOW_MOVE_TIP:
            handleOpeartionShowMoveTip(op);
            break;
        case cmd::GAME_COMMAND_SHOW_CANDY_NORMAL:
            handleOpeartionShowCandyNormal(op);
            break;
        case cmd::GAME_COMMAND_SHOW_GAME_INFO:
            handleOpeartionShowGameInfo(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_TIME:
            handleOpeartionUpdateUserTime(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_STEP:
            handleOpeartionUpdateUserStep(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_SCORE:
            handleOpeartionUpdateUserScore(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_COLLECT_INFO:
            handleOpeartionUpdateUserCollectInfo(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_COLLECT_OBSTACLE_INFO:
            handleOpeartionUpdateUserCollectObstacleInfo(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_COLLECT_GRASS_INFO:
            handleOpeartionUpdateUserCollectGrassInfo(op);
            break;
        case cmd::GAME_COMMAND_UPDATE_USER_COLLECT_BOX_INFO:
            handleOpeartionUpdateUserCollectBoxInfo(op);
            break;
        case cmd::GAME_COMMAND_GAME_OVER:
            handleOpeartionShowGameOverInfo(op);
            break;
        case cmd::GAME_COMMAND_SHOW_BANNER:
            handleOpeartionShowBanner(op);
            break;
        case cmd::GAME_COMMAND_GAME_ADD_SCORE:
            handleOpeartionShowScore(op);
            break;
        case cmd::GAME_COMMAND_GAME_RESET:
            handleOpeartionGameReset(op);
            break;
        case cmd::GAME_COMMAND_START_RAY:
            handleOpeartionStartRay(op);
            break;
        case cmd::GAME_COMMAND_SHOW_NEW_CANDY:
            handleOpeartionShowNewCandy(op);
            break;
        case cmd::GAME_COMMAND_START_COUNT_DOWN:
            handleOpeartionStartCountDown(op);
            break;
        case cmd::GAME_COMMAND_SHOW_PLAYERS:
            handleOpeartionShowPlayers(op);
            break;
        case cmd::GAME_COMMAND_CHANGE_PROGRESS_BAR:
            handleOpeartionChangeProgressBar(op);
            break;
        case cmd::GAME_COMMAND_SHOW_OUT_PUT_LIST:
            handleOpeartionShowOutPutList(op);
            break;
        case cmd::GAME_COMMAND_SHOW_COMBO:
            handleOpeartionShowCombo(op);
            break;
        case cmd::GAME_COMMAND_SHOW_STEP_REWARD:
            handleOpeartionShowStepReward(op);
            break;
        case cmd::GAME_COMMAND_SHOW_COLLECT:
            handleOpeartionShowCollectInfo(op);
            break;
        case cmd::GAME_COMMAND_SHOW_COLLECT_FINISH:
            handleOpeartionShowCollectFinishInfo(op);
            break;
        case cmd::GAME_COMMAND_HIDE_RAY_SHOW:
            handleOpeartionHideRayShow(op);
            break;
        case cmd::GAME_COMMAND_SHOW_RAY_TO_RAY_BOMB:
            handleOpeartionShowRayToRayBomb(op);
            break;
        case cmd::GAME_COMMAND_SHOW_GRASS:
            handleOpeartionShowGrass(op);
            break;
        case cmd::GAME_COMMAND_SHOW_TURNTABLE:
            handleOpeartionShowTurntable(op);
            break;
        case cmd::GAME_COMMAND_SHOW_BOX:
            handleOpeartionShowBox(op);
            break;
        case cmd::GAME_COMMAND_SHOW_BOX_ANI:
            handleOpeartionShowBoxAni(op);
            break;
        default:
            return false;
    }
    return true;
}

// The sizes come first here, as in the record; the drawer puts the grid first when it calls the
// screen.
void CommandController::handleOpeartionInitBoard(const GameViewOp& op) {
    using R = GameViewInitBoardOp;
    drawer_.initBoard(field(op, &R::row), field(op, &R::column), field(op, &R::boardInfos),
                      field(op, &R::vstype));
}

// The whole grid travels in one call, so the number of candies does not change the number of
// screen calls.
void CommandController::handleOpeartionInitCandy(const GameViewOp& op) {
    drawer_.initCandy(field(op, &GameViewInitCandyOp::candyInfos));
}

void CommandController::handleOpeartionSwapCandy(const GameViewOp& op) {
    drawer_.swapCandy(field(op, &GameViewSwapCandyOp::pos1), field(op, &GameViewSwapCandyOp::pos2));
}

// One record carries a whole bomb list, and the list is passed on unsplit for the screen to walk.
void CommandController::handleOpeartionSigleCandyBomb(const GameViewOp& op) {
    drawer_.sigleCandyBomb(field(op, &GameViewCandyBombSigleOp::posList));
}

void CommandController::handleOpeartionCandyDrop(const GameViewOp& op) {
    // The plain drop shares the code and is read as a traced drop without legs.
    const auto* trace = op.as<GameViewCandyDropTraceOp>();
    // The traced class derives from the plain one, so this pointer can stand for either and the
    // four shared fields below are read in one place.
    const auto* drop = trace ? trace : op.as<GameViewCandyDropOp>();
    // A record of neither class still produces one drawer call with everything absent, which
    // matches what the other handlers do through field().
    if (!drop) {
        drawer_.candyDropTrace(nullptr, nullptr, nullptr, std::nullopt, std::nullopt);
        return;
    }
    // A plain drop from 1x3 to 4x3 arrives with a null trace list and its two end cells; a traced
    // drop between the same cells differs only in bringing its list.
    drawer_.candyDropTrace(trace ? trace->traceList : nullptr, drop->startPos, drop->endPos, drop->type,
                           drop->subtype);
}

// The candy type goes before the special type. Both are plain optional numbers in the drawer's
// signature, so a swapped pair would compile and show the wrong candy.
void CommandController::handleOpeartionShowSpecialCandy(const GameViewOp& op) {
    using R = GameViewSpecialCandyShowOp;
    drawer_.showSpecialCandy(field(op, &R::pos), field(op, &R::candyType), field(op, &R::specialType));
}

// Start and targets travel together in one record, so the screen gets the whole ray in one call.
void CommandController::handleOpeartionRayCandyBomb(const GameViewOp& op) {
    using R = GameViewCandyRayBombOp;
    drawer_.rayCandyBomb(field(op, &R::startBombInfo), field(op, &R::posList));
}

void CommandController::handleOpeartionInitBarrier(const GameViewOp& op) {
    drawer_.initBarrier(field(op, &GameViewInitBarrierOp::gridBarrList));
}

void CommandController::handleOpeartionBarrierBomb(const GameViewOp& op) {
    drawer_.barrierBomb(field(op, &GameViewBarrierBombOp::barrInfoList));
}

// The one command that the drawer may turn into several screen calls, or into none, depending on
// the length of the position list.
void CommandController::handleOpeartionShowMoveTip(const GameViewOp& op) {
    drawer_.showMoveTip(field(op, &GameViewShowMoveTipOp::type), field(op, &GameViewShowMoveTipOp::posList));
}

void CommandController::handleOpeartionShowCandyNormal(const GameViewOp& op) {
    drawer_.setCandyNormalByPosList(field(op, &GameViewShowCandyNormalOp::posList));
}

// Eight fields go over in one call, and the first three are all optional numbers: level, step and
// score must keep this order, since the compiler cannot tell them apart. The goals for grass and
// boxes are optional values, so a level without one can pass it as absent.
void CommandController::handleOpeartionShowGameInfo(const GameViewOp& op) {
    using R = GameViewGameInfoOp;
    drawer_.showWinGameInfo(field(op, &R::level), field(op, &R::step), field(op, &R::score),
                            field(op, &R::collectCandyInfo), field(op, &R::collectObstacleInfo),
                            field(op, &R::adventureStarProgressInfo), field(op, &R::grassObj),
                            field(op, &R::boxObj));
}

void CommandController::handleOpeartionUpdateUserTime(const GameViewOp& op) {
    drawer_.updateUserTime(field(op, &GameViewUpdateUserTimeOp::time));
}

void CommandController::handleOpeartionUpdateUserStep(const GameViewOp& op) {
    drawer_.updateUserStep(field(op, &GameViewUpdateUserStepOp::step));
}

void CommandController::handleOpeartionUpdateUserScore(const GameViewOp& op) {
    drawer_.updateUserScore(field(op, &GameViewUpdateUserScoreOp::score));
}

// Passes a map of counts, so one record can update several kinds at once.
void CommandController::handleOpeartionUpdateUserCollectInfo(const GameViewOp& op) {
    drawer_.updateUserCollectInfo(field(op, &GameViewUpdateUserCollectInfoOp::collectInfo));
}

void CommandController::handleOpeartionUpdateUserCollectObstacleInfo(const GameViewOp& op) {
    drawer_.updateUserCollectObstacleInfo(field(op, &GameViewUpdateUserCollectObstacleInfoOp::collectInfo));
}

// Grass, like the boxes below, has one number to show and not a map by kind, which is why the
// drawer's parameter differs from the two handlers above.
void CommandController::handleOpeartionUpdateUserCollectGrassInfo(const GameViewOp& op) {
    drawer_.updateUserCollectGrassInfo(field(op, &GameViewUpdateUserCollectGrassInfoOp::collectInfo));
}

void CommandController::handleOpeartionUpdateUserCollectBoxInfo(const GameViewOp& op) {
    drawer_.updateUserCollectBoxInfo(field(op, &GameViewUpdateUserCollectBoxInfoOp::collectInfo));
}

// The drawer takes an optional flag, which leaves three outcomes: won, lost and absent. A record
// of another class gives absent and is not mistaken for a loss.
void CommandController::handleOpeartionShowGameOverInfo(const GameViewOp& op) {
    drawer_.showGameOverInfo(field(op, &GameViewGameOverOp::iswin));
}

void CommandController::handleOpeartionShowBanner(const GameViewOp& op) {
    drawer_.showBanner(field(op, &GameViewShowBannerOp::type));
}

void CommandController::handleOpeartionShowScore(const GameViewOp& op) {
    drawer_.showAddScore(field(op, &GameViewShowAddScore::pos), field(op, &GameViewShowAddScore::score));
}

// The only handler that reads nothing from its record. No class is checked either, so any record
// queued under the reset code resets the screen.
void CommandController::handleOpeartionGameReset(const GameViewOp&) {
    drawer_.reset();
}

void CommandController::handleOpeartionStartRay(const GameViewOp& op) {
    drawer_.startRay(field(op, &GameViewStartRayOp::startPos), field(op, &GameViewStartRayOp::endPosList));
}

// The cell comes as two loose numbers and not as a position object. All four arguments have the
// same type, so their order (row, column, old type, new type) is kept by hand.
void CommandController::handleOpeartionShowNewCandy(const GameViewOp& op) {
    using R = GameViewShowNewCandyOp;
    drawer_.showNewCandy(field(op, &R::row), field(op, &R::column), field(op, &R::oldType),
                         field(op, &R::newType));
}

// The flag goes along untouched; what an absent one means is left to the screen.
void CommandController::handleOpeartionStartCountDown(const GameViewOp& op) {
    drawer_.startCountDown(field(op, &GameViewStartCountDownOp::time),
                           field(op, &GameViewStartCountDownOp::isInit));
}

void CommandController::handleOpeartionShowPlayers(const GameViewOp& op) {
    drawer_.showPlayers(field(op, &GameViewShowPlayersOp::playerList));
}

// Side, progress and score are again three optional numbers, told apart by position alone.
void CommandController::handleOpeartionChangeProgressBar(const GameViewOp& op) {
    using R = GameViewChangeProgressBarOp;
    drawer_.changebarProgress(field(op, &R::side), field(op, &R::progress), field(op, &R::score));
}

void CommandController::handleOpeartionShowOutPutList(const GameViewOp& op) {
    drawer_.showOutPutList(field(op, &GameViewShowOutPutList::posList));
}

void CommandController::handleOpeartionShowCombo(const GameViewOp& op) {
    using R = GameViewShowComboOp;
    drawer_.showCombo(field(op, &R::comboType), field(op, &R::side), field(op, &R::data));
}

void CommandController::handleOpeartionShowStepReward(const GameViewOp& op) {
    drawer_.showStepReward(field(op, &GameViewStepRewardOp::pos));
}

// The collect type comes before the plain type, in the same order as in the finish call below;
// keep the two handlers alike.
void CommandController::handleOpeartionShowCollectInfo(const GameViewOp& op) {
    using R = GameViewShowCollectInfoOp;
    drawer_.showCollectInfo(field(op, &R::collectType), field(op, &R::type), field(op, &R::pos));
}

void CommandController::handleOpeartionShowCollectFinishInfo(const GameViewOp& op) {
    using R = GameViewShowCollectFinishOp;
    drawer_.showCollectFinishAni(field(op, &R::collectType), field(op, &R::type));
}

void CommandController::handleOpeartionHideRayShow(const GameViewOp& op) {
    drawer_.hideRayShow(field(op, &GameViewHideRayShowOp::pos));
}

void CommandController::handleOpeartionShowRayToRayBomb(const GameViewOp& op) {
    drawer_.showRayToRayBomb(field(op, &GameViewShowRayToRayBombOp::pos));
}

// Cells and animation type share one record, so one type holds for the whole list. Cells that need
// different animations need separate records.
void CommandController::handleOpeartionShowGrass(const GameViewOp& op) {
    drawer_.showGrass(field(op, &GameViewShowGrass::posList), field(op, &GameViewShowGrass::aniType));
}

void CommandController::handleOpeartionShowTurntable(const GameViewOp& op) {
    drawer_.showTurntable(field(op, &GameViewShowTurntableOp::list));
}

void CommandController::handleOpeartionShowBox(const GameViewOp& op) {
    drawer_.showBoxes(field(op, &GameViewShowBox::boxList));
}

// Takes a single box position, where the handler above takes a list of boxes.
void CommandController::handleOpeartionShowBoxAni(const GameViewOp& op) {
    drawer_.showBoxAni(field(op, &GameViewShowBoxAni::boxPos), field(op, &GameViewShowBoxAni::aniType));
}

}  // namespace zarvoroot
