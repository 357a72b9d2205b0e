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
    const auto list = ops();
    auto over = only<GameViewGameOverOp>(list);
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
    // No colours can give two cells a move: the last one shown asks for no other reshuffle.
    EXPECT_TRUE(ops().empty());
    logic->checkGameOver();
    EXPECT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 2u);
}

// One column of five: a reshuffle can give it a move, but no colour bomb. A check refused while the first
// reshuffle's colours are shown gets its reshuffle once the last colour is shown, with the draws that
// follow the first one's.
class ReshuffleShownTest : public QuietBoardTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(ReshuffleShownTest, ACheckRefusedWhileAReshuffleIsShownReshufflesOnceItsColoursAreShown) {
    load("1\n2\n3\n1\n2", 3, GetParam());
    logic->winCondition.setWinConditionScore(5000);
    logic->logicCollectOp.addGrassCollectOp(1, 1);
    logic->checkGameOver();
    ASSERT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 5u);
    ASSERT_FALSE(logic->getCanMove()) << candies();

    logic->showCollectFinish(3, 1);
    EXPECT_TRUE(only<GameViewShowNewCandyOp>(ops()).empty());
    for (int64_t r = 1; r <= 4; ++r) logic->newCandyCreateFinish(makePos(r, 1));
    EXPECT_TRUE(ops().empty());

    logic->newCandyCreateFinish(makePos(5, 1));
    auto list = ops();
    EXPECT_EQ(only<GameViewShowNewCandyOp>(list).size(), 5u);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back()->opType, cmd::GAME_COMMAND_SHOW_BANNER);
    EXPECT_TRUE(logic->playAni);
    EXPECT_TRUE(logic->getCanMove()) << candies();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReshuffleShownTest, ::testing::Values(1, 7, 9));

TEST_F(QuietBoardTest, AReshuffleThatLeavesNoMoveIsFollowedByAnotherOnceShown) {
    // Four cells in a column: new colours can give a move, the first reshuffle at this seed gives none.
    load("5\n2\n1\n4", 5, 2);
    logic->winCondition.setWinConditionScore(5000);
    logic->checkGameOver();
    ASSERT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 4u);
    ASSERT_FALSE(logic->getCanMove()) << candies();
    int reshuffles = 1;
    while (!logic->getCanMove() && reshuffles < 50) {
        for (int64_t r = 1; r <= 4; ++r) logic->newCandyCreateFinish(makePos(r, 1));
        ASSERT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 4u) << "after reshuffle " << reshuffles;
        ++reshuffles;
    }
    EXPECT_TRUE(logic->getCanMove()) << candies();
    // Once a move is there, the last colour shown asks for nothing more.
    for (int64_t r = 1; r <= 4; ++r) logic->newCandyCreateFinish(makePos(r, 1));
    EXPECT_TRUE(ops().empty());
    EXPECT_FALSE(logic->playAni);
}

// The same column: whether its board, left without a move by a reshuffle, is reshuffled again once the
// screen has shown the new colours. Only a level game without a time limit waits for ever on such a board;
// a timed level or a duel ends by its clock. A check refused while the colours were shown has its
// reshuffle in any game.
TEST_F(QuietBoardTest, AReshuffleLeavingNoMoveIsFollowedByAnotherOnlyWhereNothingElseEndsTheGame) {
    struct Case {
        const char* game;
        int64_t vsType;
        int64_t timeLimit;
        bool checkWhileShown;
        bool again;
    };
    const Case cases[] = {
        {"level without a time limit", gc::vstype::GAME_VS_LOCAL, 0, false, true},
        {"level with a time limit", gc::vstype::GAME_VS_LOCAL, 10, false, false},
        {"duel", gc::vstype::GAME_VS_ONLINE, 120, false, false},
        {"level with a time limit, a check while shown", gc::vstype::GAME_VS_LOCAL, 10, true, true},
        {"duel, a check while shown", gc::vstype::GAME_VS_ONLINE, 120, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        logic = std::make_shared<LogicController>();
        load("5\n2\n1\n4", 5, 2);
        logic->vsType = c.vsType;
        logic->winCondition.setWinConditionScore(5000);
        logic->winCondition.setWinConditionTime(c.timeLimit);
        logic->checkGameOver();
        ASSERT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), 4u);
        ASSERT_FALSE(logic->getCanMove()) << candies();
        if (c.checkWhileShown) {
            logic->checkGameOver();
            EXPECT_TRUE(only<GameViewShowNewCandyOp>(ops()).empty());
        }
        for (int64_t r = 1; r <= 4; ++r) logic->newCandyCreateFinish(makePos(r, 1));
        EXPECT_EQ(only<GameViewShowNewCandyOp>(ops()).size(), c.again ? 4u : 0u);
        // A refused check has its one reshuffle; in these timed games the colours of that one shown ask
        // for no other.
        if (!c.checkWhileShown) continue;
        for (int64_t r = 1; r <= 4; ++r) logic->newCandyCreateFinish(makePos(r, 1));
        EXPECT_TRUE(only<GameViewShowNewCandyOp>(ops()).empty());
    }
}

// A colour bomb between a collect item and a roped candy, over a column of four plain candies: the bomb
// makes no move, new colours for the column can. The first reshuffle at this seed gives the column none,
// so it turns the bomb's cell into a colour bomb again, whose appearance may end before or after the last
// new colour is shown; either way the board is looked at again once both are shown.
class ReshuffleBombShownTest : public QuietBoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReshuffleBombShownTest, AReshuffleLeavingNoMoveIsFollowedByAnotherOnceItsColourBombIsShownToo) {
    const bool bombFirst = GetParam();
    load("* 7\n5/r #\n2 #\n1 #\n4 #\n3 #", 5, 1);
    logic->winCondition.setWinConditionScore(5000);
    logic->checkGameOver();
    auto list = ops();
    ASSERT_EQ(only<GameViewShowNewCandyOp>(list).size(), 4u);
    ASSERT_EQ(only<GameViewSpecialCandyShowOp>(list).size(), 1u);
    ASSERT_FALSE(logic->getCanMove()) << candies();

    if (bombFirst) logic->specCandyShowFinish(makePos(1, 1));
    for (int64_t r = 3; r <= 6; ++r) {
        EXPECT_TRUE(ops().empty()) << "before the colour of row " << r;
        logic->newCandyCreateFinish(makePos(r, 1));
    }
    if (!bombFirst) {
        EXPECT_TRUE(ops().empty());
        logic->specCandyShowFinish(makePos(1, 1));
    }
    list = ops();
    EXPECT_EQ(only<GameViewShowNewCandyOp>(list).size(), 4u);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back()->opType, cmd::GAME_COMMAND_SHOW_BANNER);
}

INSTANTIATE_TEST_SUITE_P(Orders, ReshuffleBombShownTest, ::testing::Bool());

TEST_F(QuietBoardTest, WhetherNewColoursCouldGiveABoardAMove) {
    struct Case {
        const char* board;
        bool could;
    };
    const Case cases[] = {
        {"1\n2", false},
        {"1\n2\n3", false},
        {"1 2", false},
        {"1\n2\n3\n1", true},
        // Columns of three kept apart by holes.
        {"1 # 2\n2 # 3\n3 # 1", false},
        // A roped candy keeps its colour and may still end a line.
        {"1\n2\n3\n4/r", true},
        {"1/r\n2/r\n3\n4", false},
        // Lines across the swap: roped candies and specials keep their colours.
        {"2/r 2/r 1\n# # 4", true},
        {"2/r 3/r 1\n# # 4", false},
        {"2v 2/r 1\n# # 4", true},
        {"3v 2/r 1\n# # 4", false},
        // A colour bomb and a collect item take part in no line.
        {"*\n2\n3\n7", false},
    };
    for (const Case& c : cases) {
        load(c.board);
        EXPECT_EQ(logic->moveSearch.couldMoveWithNewColours(), c.could) << c.board;
    }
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
