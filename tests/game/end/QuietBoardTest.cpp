#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace cmd = GameConstants::gamecommand;
namespace op = GameConstants::LogicOpType;
using boardtext::tidy;

class QuietBoardTest : public EndTest {
  protected:
    void turntables(const std::vector<LevelCell>& list) {
        logic->logicTurntable.setTurntableListByJsonList(list);
    }
    // The screen's report for every cell of every turntable.
    void turnsEnd() {
        for (const auto& cell : *logic->logicTurntable.moveList())
            logic->turntableDidFinish(makePos(cell->row, cell->column));
    }
    static int count(const UIController::OpList& list, int code) {
        int n = 0;
        for (const auto& o : list) n += o->opType == code;
        return n;
    }

    // No swap of this board makes a run.
    static constexpr const char* kNoMove = R"(
        1 2 3
        3 4 1
        2 1 3)";
};

TEST_F(QuietBoardTest, AWinIsTakenOverAUsedUpLimit) {
    load(kNoMove);
    logic->winCondition.setWinConditionScore(60);
    logic->winCondition.setWinConditionStep(3);
    logic->winCondition.addUserScore(60);
    for (int i = 0; i < 3; ++i) logic->winCondition.increaseUserStep();
    logic->successiveTime = 4;
    logic->checkGameOver();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_GAME_OVER);
    EXPECT_EQ(logic->successiveTime, 1);
    auto list = ops();
    ASSERT_EQ(only<GameViewGameOverOp>(list).size(), 1u);
    EXPECT_EQ(only<GameViewGameOverOp>(list)[0]->iswin, true);
    EXPECT_EQ(sounds(), std::vector<std::string>{"level_win"});
}

TEST_F(QuietBoardTest, ALossWaitsForTheLastFlightInTheAir) {
    load("1 2 1 3\n4 1 5 4");
    logic->winCondition.setWinConditionScore(5000);
    logic->winCondition.setWinConditionStep(1);
    logic->winCondition.increaseUserStep();
    logic->logicCollectOp.addCandyCollectOp(2, 1);
    logic->checkGameOver();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_TRUE(only<GameViewGameOverOp>(ops()).empty());

    logic->showCollectFinish(1, 2);
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_GAME_OVER);
    auto list = ops();
    ASSERT_EQ(only<GameViewGameOverOp>(list).size(), 1u);
    EXPECT_EQ(only<GameViewGameOverOp>(list)[0]->iswin, false);
}

TEST_F(QuietBoardTest, ALossWaitsForABoxThatStillOpens) {
    load("1 2 1 3\n4 1 5 4");
    logic->logicBox.init(1, logic.get());
    std::vector<LevelBox> boxes = {LevelBox{LevelCell{1, 1, {}}, 1, 1}};
    logic->logicBox.initBoxes(&boxes);
    logic->winCondition.setWinConditionBoxNum(1);
    logic->winCondition.addUserCollectBox(0);
    logic->winCondition.setWinConditionStep(1);
    logic->winCondition.increaseUserStep();
    // The last step broke the box's only ice: the box opens, and its opening outlasts the fall.
    auto layers = std::make_shared<BeanBarrierList>();
    layers->push_back(std::make_shared<BeanBarrierInfo>(1, 1, gc::BarrierType::ICE_1));
    logic->barrierBombDidFinish(1, 1, gc::BarrierType::ICE_1, layers);
    ASSERT_EQ(only<GameViewShowBoxAni>(ops()).size(), 1u);
    logic->checkGameOver();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_TRUE(only<GameViewGameOverOp>(ops()).empty());

    // The opening ends, the box flies to its goal and wins the game: the screen and the host are told
    // the same result.
    logic->boxScaleAniDidFinish(makePos(1, 1));
    logic->showCollectFinish(4, 1);
    auto over = only<GameViewGameOverOp>(ops());
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0]->iswin, true);
    logic->showGameOverInfoFinish();
    auto entries = hostEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()["operation"], int{gc::appop::APP_OP_GAME_OVER});
    EXPECT_EQ(entries.back()["detail"]["pass"], 2);
}

TEST_F(QuietBoardTest, AQuietBoardWithoutAMoveIsReshuffled) {
    load(kNoMove);
    logic->winCondition.setWinConditionScore(5000);
    logic->checkGameOver();
    auto list = ops();
    EXPECT_EQ(only<GameViewShowNewCandyOp>(list).size(), 9u);
    EXPECT_EQ(list.back()->opType, cmd::GAME_COMMAND_SHOW_BANNER);
    EXPECT_EQ(list.back()->as<GameViewShowBannerOp>()->type, gc::BannerType::CANDY_REFRESH);
    EXPECT_EQ(sounds(), std::vector<std::string>{"rearrange"});
    EXPECT_TRUE(logic->playAni);
}

TEST_F(QuietBoardTest, AFlightLandingWhileAReshuffleIsShownStartsNoSecondOne) {
    // Two cells in a column: no reshuffle can ever give this board a move.
    load("1\n2");
    logic->winCondition.setWinConditionScore(5000);
    logic->logicCollectOp.addGrassCollectOp(1, 1);
    logic->checkGameOver();
    EXPECT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 2u);
    ASSERT_TRUE(logic->playAni);

    // The grass flight lands before the screen has shown the new colours: the check runs again, but the
    // board stays as the reshuffle drew it and input stays held for its colours.
    logic->showCollectFinish(3, 1);
    EXPECT_TRUE(only<GameViewShowNewCandyOp>(ops()).empty());
    EXPECT_TRUE(logic->playAni);

    // The first new colour shown releases input; the board is reshuffled again only once the screen has
    // shown every colour of this reshuffle.
    logic->newCandyCreateFinish(makePos(1, 1));
    EXPECT_FALSE(logic->playAni);
    logic->checkGameOver();
    EXPECT_TRUE(only<GameViewShowNewCandyOp>(ops()).empty());
    logic->newCandyCreateFinish(makePos(2, 1));
    logic->checkGameOver();
    EXPECT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 2u);
}

TEST_F(QuietBoardTest, TheTurntablesTurnOnceAMoveAndTakeThePlaceOfTheMoveSearch) {
    load(kNoMove);
    logic->winCondition.setWinConditionScore(5000);
    turntables({{2, 2, 1}});
    logic->checkTurntable = true;
    logic->checkGameOver();
    auto list = ops();
    EXPECT_EQ(count(list, cmd::GAME_COMMAND_SHOW_TURNTABLE), 1);
    EXPECT_EQ(count(list, cmd::GAME_COMMAND_SHOW_NEW_CANDY), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"turn_table"});
    EXPECT_TRUE(logic->playAni);
    EXPECT_FALSE(logic->checkTurntable);
    EXPECT_EQ(candies(), tidy(R"(
        1 2 3
        3 1 4
        2 3 1)"));
    EXPECT_EQ(logic->logicOp.getOpCount(op::TURN_TABLE_CANDY_LIST), 4u);

    // The next quiet board of the same move turns nothing.
    logic->checkGameOver();
    EXPECT_EQ(count(ops(), cmd::GAME_COMMAND_SHOW_TURNTABLE), 0);
}

TEST_F(QuietBoardTest, ATurnWithoutAMatchEndsWithTheMoveSearch) {
    load("1 2\n3 4");
    logic->winCondition.setWinConditionScore(5000);
    turntables({{1, 1, 2}});
    logic->checkTurntable = true;
    logic->checkGameOver();
    EXPECT_EQ(candies(), tidy("2 4\n1 3"));
    ops();
    turnsEnd();
    EXPECT_FALSE(logic->logicOp.getOpCount(op::TURN_TABLE_CANDY_LIST));
    auto list = ops();
    // Nothing matched and no move is left: the board is reshuffled.
    EXPECT_EQ(count(list, cmd::GAME_COMMAND_SHOW_NEW_CANDY), 4);
    EXPECT_EQ(list.back()->opType, cmd::GAME_COMMAND_SHOW_BANNER);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"turn_table", "rearrange"}));
}

TEST_F(QuietBoardTest, ATurnWithoutAMatchInADecidedGameGoesOnToItsEnd) {
    load("1 2\n3 4");
    logic->winCondition.setWinConditionScore(60);
    turntables({{1, 1, 1}});
    logic->checkTurntable = true;
    logic->checkGameOver();
    // A late collect flight completes the goal while the turntable still turns.
    logic->winCondition.addUserScore(60);
    logic->checkGameOver();
    ASSERT_EQ(logic->gameState, gameState::GAME_STATE_GAME_OVER);
    turnsEnd();
    auto entries = hostEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()["operation"], int{gc::appop::APP_OP_GAME_OVER});
    EXPECT_EQ(entries.back()["detail"]["pass"], 2);
}

TEST_F(QuietBoardTest, AMoveWhoseWinningFlightIsStillInTheAirGoesOnAndTurnsItsTurntables) {
    load("1 2\n3 4");
    logic->winCondition.setWinConditionCollectCandy(2, 1);
    turntables({{1, 1, 1}});
    logic->checkTurntable = true;
    logic->logicCollectOp.addCandyCollectOp(2, 1);
    logic->checkGameOver();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_EQ(count(ops(), cmd::GAME_COMMAND_SHOW_TURNTABLE), 1);

    // The flight lands while the turntable turns: the game is won, and its end waits for the turn.
    logic->showCollectFinish(1, 2);
    ASSERT_EQ(logic->gameState, gameState::GAME_STATE_GAME_OVER);
    EXPECT_EQ(only<GameViewGameOverOp>(ops()).size(), 1u);
    turnsEnd();
    auto entries = hostEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()["operation"], int{gc::appop::APP_OP_GAME_OVER});
    EXPECT_EQ(entries.back()["detail"]["pass"], 2);
}

TEST_F(QuietBoardTest, MatchesOfATurnAreBlownWithoutSpecials) {
    load(R"(
        1 2 1
        1 3 4
        2 4 3)");
    logic->winCondition.setWinConditionScore(5000);
    turntables({{1, 1, 1}});
    logic->checkTurntable = true;
    logic->successiveTime = 3;
    logic->checkGameOver();
    EXPECT_EQ(candies(), tidy(R"(
        1 1 1
        3 2 4
        2 4 3)"));
    ops();
    turnsEnd();
    EXPECT_FALSE(logic->playAni);
    EXPECT_TRUE(logic->candybombAni);
    EXPECT_EQ(logic->successiveTime, 1);
    auto list = ops();
    auto bombs = only<GameViewCandyBombSigleOp>(list);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(boardtext::bombText(bombs[0]->posList, 3, 3), tidy(R"(
        n n n
        . . .
        . . .)"));
    EXPECT_EQ(count(list, cmd::GAME_COMMAND_SHOW_SPECIAL_CANDY), 0);
}

}  // namespace
}  // namespace zarvoroot::testing
