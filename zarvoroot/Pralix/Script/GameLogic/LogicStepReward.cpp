/*
 * Turns waiting step-reward cells into striped candies that will explode, and counts collected
 * items as their flights end. A reward cell passes from STEP_REWARD_CANDY to
 * SHOW_STEP_REWARD_BEFORE_MOVE to SHOW_STEP_REWARD_MOVEING, and each finish method acts only on a
 * cell found in the list that the stage before filled. showCollectFinish updates the win condition
 * and the open flights together, and asks for the game-over check once the board is at rest.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicStepReward.h"

#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace op = GameConstants::LogicOpType;

constexpr int64_t kRewardScore = 1000;

// The plain int64_t base lets showCollectFinish switch on the collectType number it receives.
enum CollectKind : int64_t { Candy = 1, Obstacle = 2, Grass = 3, Box = 4 };
// Grass and box flights are counted under this type whatever type they report.
constexpr int64_t kGoalType = 1;

}  // namespace

bool LogicStepReward::showStepReward() {
    PosListPtr waiting = c_.logicOp.getOpList(op::STEP_REWARD_CANDY);
    if (waiting->empty()) return false;
    BoardPosPtr pos = waiting->front();
    c_.logicOp.delOpByPos(pos, op::STEP_REWARD_CANDY);
    c_.logicOp.addOpByObj(pos, op::SHOW_STEP_REWARD_BEFORE_MOVE);
    c_.gameViewShowStepReward(pos);
    c_.toApp.playStepReward();
    return true;
}

void LogicStepReward::stepRewardStep1Finish(const BoardPosPtr& pos) {
    // Once the cell has left this list, a repeated report is ignored, so the step is counted once.
    if (!c_.logicOp.isOpListExist(pos, op::SHOW_STEP_REWARD_BEFORE_MOVE)) return;
    c_.logicOp.delOpByPos(pos, op::SHOW_STEP_REWARD_BEFORE_MOVE);
    c_.logicOp.addOpByObj(pos, op::SHOW_STEP_REWARD_MOVEING);
    c_.winCondition.increaseUserStep();
    c_.gameViewUpdateUserStepOp(c_.winCondition.getUserStep());
    // The next cell starts when this one begins to move, so several can be moving at once. An
    // empty waiting list ends the chain.
    showStepReward();
}

void LogicStepReward::stepRewardStep2Finish(const BoardPosPtr& pos) {
    if (!c_.logicOp.isOpListExist(pos, op::SHOW_STEP_REWARD_MOVEING)) return;
    // Taken off before the candy is looked up, so a cell without one does not stay listed as
    // moving.
    c_.logicOp.delOpByPos(pos, op::SHOW_STEP_REWARD_MOVEING);
    auto candy = c_.logicCandy._getCandy(pos->row, pos->column);
    if (!candy) return;
    // Row 5, column 3 gives a vertical stripe; row 3, column 3 gives a horizontal one, as equal is
    // not greater.
    int64_t stripe =
        pos->row > pos->column ? gc::SpecCandyType::VERTICAL_STRIPE : gc::SpecCandyType::HORIZONTAL_STRIPE;
    c_.genSpecCandy(pos, candy->type, stripe, true, true);
    c_.logicCandy.changeCandyType(pos->row, pos->column, candy->type, stripe);
    c_.successiveTime = 1;
    c_.addScore(pos, kRewardScore);
    c_.updateScore();
    // A batch of this one candy, handed to logicCandy and not exploded here.
    auto own = std::make_shared<BombList>();
    LogicBombList::addBeginBombByCandy(own, candy);
    c_.logicCandy.addBomb(own);
}

void LogicStepReward::showCollectFinish(int64_t collectType, int64_t type) {
    BeanWinCondition& win = c_.winCondition;
    LogicCollectOp& flights = c_.logicCollectOp;
    bool kindDone = false;
    switch (collectType) {
        case Candy:
            win.addUserCollectInfo(type, 1);
            c_.gameViewUpdateUserCollectInfoOp(win.getUserCollectInfo());
            // The flight is taken off before the emptiness test, so the last one of its type sets
            // kindDone.
            flights.reduceCandyCollectOp(type, 1);
            kindDone = flights.isCandyEmpty(type);
            break;
        case Obstacle:
            win.addUserCollectObstacleInfo(type, 1);
            c_.gameViewUpdateUserCollectObstacleInfoOp(win.getUserCollectObstacleInfo());
            flights.reduceObstacleCollectOp(type, 1);
            kindDone = flights.isObstacleEmpty(type);
            break;
        case Grass:
            win.addUserCollectGrassInfo(1);
            c_.gameViewUpdateUserCollectGrassInfoOp(win.getUserCollectGrassInfo());
            flights.reduceGrassCollectOp(kGoalType, 1);
            kindDone = flights.isGrassEmpty(kGoalType);
            break;
        case Box:
            win.addUserCollectBox(1);
            c_.gameViewUpdateUserCollectBoxInfoOp(win.getUserCollectBox());
            flights.reduceBoxCollectOp(kGoalType, 1);
            kindDone = flights.isBoxEmpty(kGoalType);
            break;
        default:
            break;
    }
    // For grass and boxes too, the screen gets the reported type, not kGoalType.
    if (kindDone) c_.gameViewShowCollectFinish(collectType, type);
    // The item has been credited by now, so the check counts the last one as well.
    if (c_.logicOp.isOpListEmpty(op::DROP) && c_.logicOp.isOpListEmpty(op::BOMB) && flights.isAllEmpty())
        c_.checkGameOver();
}

void LogicStepReward::boxScaleAniDidFinish(const BoardPosPtr& pos) {
    c_.logicBox.showColAni(pos);
}

void LogicStepReward::grassShowDidFinish(const BoardPosPtr& pos) {
    if (pos) debug_log("========= grassShowDidFinish row = %d; column = %d", pos->row, pos->column);
    c_.logicGrass.showSingleColAni(pos);
}

}  // namespace zarvoroot
