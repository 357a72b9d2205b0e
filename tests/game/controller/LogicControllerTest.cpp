/*
 * Drives the logic controller without a screen. A level text is turned into a game, initialize
 * returns the operations that set up the screen, and onUpdate hands over whatever has been queued
 * since the last time. The tests compare the operation codes in order, look into the candy store
 * for the board itself, and read the recording host for what was reported. Calls that a screen
 * would make, such as readyGoDidFinish, are made by hand. A queue that is not emptied carries over
 * into the next check, so several tests call onUpdate just to drain it.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;
namespace gc = GameConstants;
namespace cmd = GameConstants::gamecommand;
using Codes = std::vector<int>;

namespace {

// Holds one controller, which a test may set up several times in a row. The world comes first
// among the fields, so it exists before the main object and the controller and outlives them.
class LogicControllerTest : public ::testing::Test {
  protected:
    LogicControllerTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
    }

    // Parses the level and gives back the set-up list, which starts with the reset operation also
    // on a controller that was never used.
    UIController::OpList setUp(const std::string& levelText) {
        return logic->initialize(GameInfo::fromLevel(Json::parse(levelText)));
    }
    static Codes codes(const UIController::OpList& list) {
        Codes out;
        // An operation without a type becomes -1, so it shows up as a mismatch in the comparison
        // and does not throw.
        for (const auto& op : list) out.push_back(op->opType.value_or(-1));
        return out;
    }
    // The candy store, one line per row: colour numbers, "*" a colour bomb, "." no candy.
    std::string candies() const {
        std::string out;
        for (int64_t r = 1; r <= logic->row; ++r) {
            for (int64_t c = 1; c <= logic->column; ++c) {
                auto k = logic->logicCandy._getCandy(r, c);
                out += (c > 1 ? " " : "");
                // The colour bomb is tested before the number is printed, because its type is 0
                // and would read as a colour.
                out += !k ? "." : k->subtype == gc::SpecCandyType::RAY ? "*" : std::to_string(k->type);
            }
            out += "\n";
        }
        return out;
    }
    // The bodies of the report tasks sent, in order.
    std::vector<Json> reports() const {
        // Task type 2 is the report task; other tasks sent to the host are left out.
        std::vector<Json> out;
        for (const auto& c : host.tasksOfType(2)) out.push_back(Json::parse(c.text));
        return out;
    }

    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<LogicController> logic = std::make_shared<LogicController>();
};

// A level that uses each optional part of the set-up. The second output entry has no column and is
// dropped, so two of the three remain. The other tasks become the grass goal of 10 and the box
// goal of 1, and the single grass cell counts as already collected. Cell (1,6) is a hole, (5,5)
// has ice and (3,3) a stone.
const char* kLocalLevel = R"({"randseed":5,"vstype":1,"level":3,"candynumber":5,"boardrow":6,"boardcolumn":6,
    "outputlist":[{"row":1,"column":3},{"row":2},{"row":1,"column":5}],
    "grasslist":[{"row":6,"column":1}],
    "boxlist":[{"pos":{"row":5,"column":5},"row":2,"column":2}],
    "board":[{"row":1,"column":6,"type":3}],
    "wincondition":{"step":20,"score":3000,"othertask":[{"type":1,"number":10},{"type":2,"number":1}],
                    "collect":[{"type":7,"number":2}],"obstacle":[{"type":2,"number":4}]},
    "obstacle":[{"row":5,"column":5,"type":2},{"row":3,"column":3,"type":4}]})";

}  // namespace

// Checks the starting values, then fills the fields with other values and resets. Three groups
// follow: what returns to its start, what is kept on purpose for the next game, and what is left
// of a move.
TEST_F(LogicControllerTest, FieldsAtConstructionAndAfterAReset) {
    EXPECT_EQ(logic->vsType, gc::vstype::GAME_VS_LOCAL);
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_NOT_START);
    EXPECT_EQ(logic->row, 9);
    EXPECT_EQ(logic->candyNumber, 5);
    EXPECT_EQ(logic->opId, 1);
    EXPECT_EQ(logic->opIdEn, 1);
    EXPECT_FALSE(logic->playAni);
    EXPECT_EQ(logic->gameId, 0);

    logic->roomId = "room";
    logic->autoTest = true;
    logic->candybombAni = true;
    logic->signalSpecNumber = 4;
    logic->beforeSwapScore = 300;
    logic->candyRandList = {2, 3};
    logic->playAni = true;
    logic->successiveTime = 3;
    logic->gameState = gameState::GAME_STATE_RUNNING;
    logic->uid = "1";
    logic->showMoveTipList.push_back(makePos(1, 1));
    logic->winCondition.addUserScore(500);
    logic->reset();
    // The reset queues a single operation, the one that tells the screen to clear itself as well.
    EXPECT_EQ(codes(logic->onUpdate()), Codes{cmd::GAME_COMMAND_GAME_RESET});
    // The counters are 1 in a new controller but 0 after a reset, so the first report of a game
    // that was set up gets id 1.
    EXPECT_EQ(logic->opId, 0);
    EXPECT_EQ(logic->opIdEn, 0);
    EXPECT_FALSE(logic->playAni);
    EXPECT_EQ(logic->successiveTime, 0);
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_NOT_START);
    EXPECT_FALSE(logic->uid);
    EXPECT_TRUE(logic->showMoveTipList.empty());
    EXPECT_EQ(logic->winCondition.getUserScore(), 0);
    // Kept from the previous game.
    EXPECT_EQ(logic->roomId, "room");
    EXPECT_TRUE(logic->autoTest);
    EXPECT_EQ(logic->candyRandList, (std::vector<int64_t>{2, 3}));
    // What a move cut short left is gone.
    EXPECT_FALSE(logic->candybombAni);
    EXPECT_EQ(logic->signalSpecNumber, 0);
    EXPECT_EQ(logic->beforeSwapScore, 0);
}

// A game cut short in the middle of a move leaves nothing of the move to the next game: every field a
// move writes, but the remembered refill colours, is back to what a new controller holds.
TEST_F(LogicControllerTest, AResetLeavesNothingOfAMoveCutShort) {
    // An untouched controller supplies the expected values, so a changed default needs no change
    // in this test.
    const LogicController fresh;
    // Builds a new one-entry list on each call, so the three fields filled from it share no
    // record.
    const auto record = [] {
        return std::vector<BeanCandyMoveInfoPtr>{
            std::make_shared<BeanCandyMoveInfo>(makePos(1, 1), makePos(2, 1), 3, 0)};
    };
    // A field added to the controller that a move writes belongs in this block and in the
    // comparisons below. Each value here must differ from the starting one, or the comparison
    // would prove nothing.
    logic->playAni = true;
    logic->candybombAni = true;
    logic->rayTorayAni = true;
    logic->swapCandyReturn = true;
    logic->checkTurntable = true;
    logic->successiveTime = 3;
    logic->bombNumber = 7;
    logic->signalSpecNumber = 4;
    logic->beforeSwapScore = 300;
    logic->idleTime = 2.5;
    logic->showMoveTipList.push_back(makePos(1, 1));
    logic->showOpEffectList.push_back(makePos(2, 2));
    logic->showCollectCandy = true;
    logic->candyGenSpecCandyInfos = record();
    logic->rayBombList["1x1"] = std::make_shared<BeanBombInfo>();
    logic->candyMoveInfoList = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>(record());
    logic->candyDropInfos = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>(record());
    logic->newCreateCandyInfos = {{1, 2}, {4, 1}};
    logic->emptyPosList = std::make_shared<std::map<int64_t, PosList>>();

    logic->reset();
    EXPECT_EQ(logic->playAni, fresh.playAni);
    EXPECT_EQ(logic->candybombAni, fresh.candybombAni);
    EXPECT_EQ(logic->rayTorayAni, fresh.rayTorayAni);
    EXPECT_EQ(logic->swapCandyReturn, fresh.swapCandyReturn);
    EXPECT_EQ(logic->checkTurntable, fresh.checkTurntable);
    EXPECT_EQ(logic->successiveTime, fresh.successiveTime);
    EXPECT_EQ(logic->bombNumber, fresh.bombNumber);
    EXPECT_EQ(logic->signalSpecNumber, fresh.signalSpecNumber);
    EXPECT_EQ(logic->beforeSwapScore, fresh.beforeSwapScore);
    EXPECT_EQ(logic->idleTime, fresh.idleTime);
    EXPECT_EQ(logic->showMoveTipList, fresh.showMoveTipList);
    EXPECT_EQ(logic->showOpEffectList, fresh.showOpEffectList);
    EXPECT_EQ(logic->showCollectCandy, fresh.showCollectCandy);
    EXPECT_EQ(logic->candyGenSpecCandyInfos, fresh.candyGenSpecCandyInfos);
    EXPECT_EQ(logic->rayBombList, fresh.rayBombList);
    // These shared pointers compare by address, so a reset that merely emptied the list, and kept
    // the object, would not pass.
    EXPECT_EQ(logic->candyMoveInfoList, fresh.candyMoveInfoList);
    EXPECT_EQ(logic->candyDropInfos, fresh.candyDropInfos);
    EXPECT_EQ(logic->newCreateCandyInfos, fresh.newCreateCandyInfos);
    EXPECT_EQ(logic->emptyPosList, fresh.emptyPosList);
}

// The order matters to the screen: the reset comes first, the board before whatever lies on it,
// and the candies last.
TEST_F(LogicControllerTest, TheSetUpListComesInItsOrder) {
    auto list = setUp(kLocalLevel);
    EXPECT_EQ(codes(list), (Codes{cmd::GAME_COMMAND_GAME_RESET, cmd::GAME_COMMAND_INIT_BOARD,
                                  cmd::GAME_COMMAND_SHOW_OUT_PUT_LIST, cmd::GAME_COMMAND_SHOW_GRASS,
                                  cmd::GAME_COMMAND_SHOW_BOX, cmd::GAME_COMMAND_SHOW_GAME_INFO,
                                  cmd::GAME_COMMAND_INIT_BARRIER, cmd::GAME_COMMAND_INIT_CANDY}));
    // The set-up has already handed over its whole queue, so the first update of a level game
    // finds nothing.
    EXPECT_TRUE(logic->onUpdate().empty());
    // A level game runs as soon as it is set up; it waits for no opponent and no banner.
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_RUNNING);

    auto* board = list[1]->as<GameViewInitBoardOp>();
    EXPECT_EQ(board->row, 6);
    EXPECT_EQ(board->vstype, gc::vstype::GAME_VS_LOCAL);
    EXPECT_EQ((*board->boardInfos)[1][1]->type, gc::gridtype::SOLID_LIGHT);
    // The level marks this cell with type 3, which makes it a hole; the unmarked cells get the
    // light tile of a level game.
    EXPECT_EQ((*board->boardInfos)[1][6]->type, gc::gridtype::SOLID_NONE);
    EXPECT_EQ(list[2]->as<GameViewShowOutPutList>()->posList->size(), 2u);

    auto* info = list[5]->as<GameViewGameInfoOp>();
    EXPECT_EQ(info->level, 3);
    EXPECT_EQ(info->step, 20);
    EXPECT_EQ(info->score, 3000);
    EXPECT_EQ(*info->collectCandyInfo, (BeanCountMap{{7, 2}}));
    EXPECT_EQ(*info->collectObstacleInfo, (BeanCountMap{{2, 4}}));
    ASSERT_TRUE(info->grassObj);
    EXPECT_EQ(info->grassObj->grassNum, 10);
    // The count starts at 1, not 0, because the level already lists one cell with grass.
    EXPECT_EQ(info->grassObj->userCollectNum, 1);
    ASSERT_TRUE(info->boxObj);
    EXPECT_EQ(info->boxObj->boxNum, 1);
    EXPECT_EQ(logic->winCondition.getWinConditionStep(), 20);

    // The hole and the stone stay empty; ice gets a candy.
    EXPECT_FALSE(logic->logicCandy.hasCandy(1, 6));
    EXPECT_FALSE(logic->logicCandy.hasCandy(3, 3));
    EXPECT_TRUE(logic->logicCandy.hasCandy(5, 5));
}

// Optional parts that the level leaves out queue no empty operations, and a missing win condition
// reads as 0 for both time and steps.
TEST_F(LogicControllerTest, ALevelWithoutExtrasQueuesBoardAndCandiesOnly) {
    auto list = setUp(R"({"randseed":1,"boardrow":5,"boardcolumn":5})");
    EXPECT_EQ(codes(list), (Codes{cmd::GAME_COMMAND_GAME_RESET, cmd::GAME_COMMAND_INIT_BOARD,
                                  cmd::GAME_COMMAND_INIT_CANDY}));
    EXPECT_EQ(logic->winCondition.getWinConditionTime(), 0);
    EXPECT_EQ(logic->winCondition.getWinConditionStep(), 0);
}

TEST_F(LogicControllerTest, MarkedCellsStartEmptyAndListedColourBombsStay) {
    setUp(R"({"randseed":9,"boardrow":4,"boardcolumn":4,"candylist":[
        {"row":2,"column":2,"type":0,"subtype":1},{"row":3,"column":3,"type":0,"subtype":5},
        {"row":1,"column":1,"type":2,"subtype":3}]})");
    // Type 0 with the plain kind 1 means "leave this cell empty". Type 0 with kind 5 is a colour
    // bomb and stays.
    EXPECT_FALSE(logic->logicCandy.hasCandy(2, 2));
    auto bomb = logic->logicCandy._getCandy(3, 3);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->subtype, gc::SpecCandyType::RAY);
    EXPECT_EQ(logic->logicCandy._getCandy(1, 1)->subtype, gc::SpecCandyType::VERTICAL_STRIPE);
    // The board has 4 x 4 = 16 cells, less the one marked empty.
    EXPECT_EQ(logic->logicCandy.getCount(), 15);
}

TEST_F(LogicControllerTest, ACollectTargetPutsOneItemOnTheStartingBoard) {
    setUp(R"({"randseed":4,"boardrow":9,"boardcolumn":9,
        "wincondition":{"collect":[{"type":7,"number":3},{"type":8,"number":1}]}})");
    int items = 0;
    for (int64_t r = 1; r <= 9; ++r)
        for (int64_t c = 1; c <= 9; ++c)
            if (gc::candytype::isCollectItem(logic->logicCandy._getCandy(r, c)->type)) ++items;
    // The goals ask for 3 + 1 = 4 items, but the starting board carries one.
    EXPECT_EQ(items, 1);
}

// A row of three cells has no move to offer, since swapping two of them cannot bring three equal
// colours together. A colour bomb in the first cell provides one.
TEST_F(LogicControllerTest, ABoardWithoutAMoveStartsWithAColourBombAndNoAnimation) {
    auto list = setUp(R"({"randseed":2,"candynumber":3,"boardrow":1,"boardcolumn":3})");
    EXPECT_EQ(candies().substr(0, 1), "*");
    // The bomb is part of the candies laid out at the start, so the screen must not be asked to
    // show it being born.
    for (const auto& op : list) EXPECT_NE(op->opType, cmd::GAME_COMMAND_SHOW_SPECIAL_CANDY);
    EXPECT_TRUE(logic->getCanMove());
}

TEST_F(LogicControllerTest, ALevelGameStartingWithoutAMoveOrAColourBombIsReshuffledAfterItsSetUp) {
    // One column takes no colour bomb; with five cells new colours can give it a move, with three never.
    const std::string column = R"({"randseed":2,"candynumber":3,"boardrow":5,"boardcolumn":1,"candylist":[
        {"row":1,"column":1,"type":1},{"row":2,"column":1,"type":2},{"row":3,"column":1,"type":3},
        {"row":4,"column":1,"type":1},{"row":5,"column":1,"type":2}]})";
    // The colours 1 2 3 1 2 hold none three times, so no swap can make a line.
    auto list = setUp(column);
    // The set-up list shows the board as the level gives it; the new colours come with the next
    // update.
    for (const auto& op : list) EXPECT_NE(op->opType, cmd::GAME_COMMAND_SHOW_NEW_CANDY);
    auto after = logic->onUpdate();
    // One operation for each of the five cells of the column.
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const auto& op) { return op->opType == cmd::GAME_COMMAND_SHOW_NEW_CANDY; }),
              5);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back()->opType, cmd::GAME_COMMAND_SHOW_BANNER);
    // The controller counts itself as animating while the new candies are shown.
    EXPECT_TRUE(logic->playAni);

    setUp(R"({"randseed":2,"candynumber":3,"boardrow":3,"boardcolumn":1})");
    EXPECT_FALSE(logic->getCanMove());
    // With no arrangement that helps, nothing is queued, and the controller does not remain in the
    // animating state it had after the first column.
    EXPECT_TRUE(logic->onUpdate().empty());
    EXPECT_FALSE(logic->playAni);
}

TEST_F(LogicControllerTest, TheSameLevelAndSeedGiveTheSameBoard) {
    setUp(kLocalLevel);
    std::string first = candies();
    auto other = std::make_shared<LogicController>();
    other->initialize(GameInfo::fromLevel(Json::parse(kLocalLevel)));
    // A different level with another seed runs in between, so the repeated board cannot be a
    // leftover of the first.
    setUp(R"({"randseed":8,"boardrow":6,"boardcolumn":6})");
    setUp(kLocalLevel);
    EXPECT_EQ(candies(), first);
    for (int64_t r = 1; r <= 6; ++r)
        for (int64_t c = 1; c <= 6; ++c) {
            auto a = logic->logicCandy._getCandy(r, c), b = other->logicCandy._getCandy(r, c);
            // A cell without a candy counts as -1 on both sides, so the empty cells must agree as
            // well.
            EXPECT_EQ(a ? a->type : -1, b ? b->type : -1);
        }
}

// Follows a duel through its states: not started after the set-up, ready once the game page is
// shown, running when the ready-go banner has finished, and over when the match ends.
TEST_F(LogicControllerTest, ADuelWaitsForTheMatchAndQueuesItsClockAfterTheList) {
    auto list = setUp(R"({"randseed":3,"vstype":2,"boardrow":9,"boardcolumn":9,"uid":"10001","roomid":"9",
        "showguide":1,"lan":"id","wincondition":{"time":90}})");
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_NOT_START);
    // The clock and the players are not in the set-up list; they wait in the queue for the first
    // update.
    EXPECT_EQ(codes(logic->onUpdate()),
              (Codes{cmd::GAME_COMMAND_START_COUNT_DOWN, cmd::GAME_COMMAND_SHOW_PLAYERS}));
    EXPECT_EQ(logic->uid, "10001");
    EXPECT_EQ(logic->roomId, "9");
    EXPECT_EQ(logic->logicCombo.getUid(), "10001");
    EXPECT_EQ((*list[1]->as<GameViewInitBoardOp>()->boardInfos)[4][4]->type, gc::gridtype::SOLID_DARK);

    logic->showGamePage();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_READY);
    logic->readyGoDidFinish();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_RUNNING);
    // The queue was not drained between the two calls above, so one update returns what both of
    // them left there.
    auto ops = logic->onUpdate();
    ASSERT_EQ(codes(ops), (Codes{cmd::GAME_COMMAND_SHOW_BANNER, cmd::GAME_COMMAND_START_COUNT_DOWN,
                                 cmd::GAME_COMMAND_SHOW_BANNER}));
    EXPECT_EQ(ops[0]->as<GameViewShowBannerOp>()->type, gc::BannerType::READY_GO);
    // The absent time tells the screen to start the clock it already shows, the 90 seconds having
    // been sent before.
    EXPECT_FALSE(ops[1]->as<GameViewStartCountDownOp>()->time);
    // The guide banner follows the level's language: "id" selects this one.
    EXPECT_EQ(ops[2]->as<GameViewShowBannerOp>()->type, gc::BannerType::GUIDE_ID);
    logic->pkGameOver();
    EXPECT_EQ(logic->gameState, gameState::GAME_STATE_GAME_OVER);
}

TEST_F(LogicControllerTest, CellPredicates) {
    setUp(R"({"randseed":1,"boardrow":5,"boardcolumn":5,"board":[{"row":1,"column":1,"type":3}],
        "obstacle":[{"row":2,"column":2,"type":1},{"row":3,"column":3,"type":4},{"row":4,"column":4,"type":2}]})");
    // Coordinates run from 1 to 5, so row 0 and column 6 below are off the board.
    EXPECT_TRUE(logic->isGridInvalid(0, 3));
    EXPECT_TRUE(logic->isGridInvalid(3, 6));
    EXPECT_TRUE(logic->isGridInvalid(1, 1));   // a hole
    EXPECT_TRUE(logic->isGridInvalid(2, 2));   // rope
    EXPECT_TRUE(logic->isGridInvalid(3, 3));   // stone
    EXPECT_FALSE(logic->isGridInvalid(4, 4));  // ice
    // Ice does not stop a swap, unlike the rope and the stone.
    EXPECT_TRUE(logic->isSwapCandy(4, 4, 4, 5));
    // A missing coordinate gives a plain no instead of an error.
    EXPECT_FALSE(logic->isSwapCandy(4, 4, std::nullopt, 5));
    EXPECT_FALSE(logic->isSwapCandy(2, 2, 2, 3));
    // A swap needs both cells to be valid; here the first one is and the second lies outside.
    EXPECT_FALSE(logic->isSwapCandy(5, 5, 5, 6));
}

TEST_F(LogicControllerTest, AColourMayNotCompleteALineOfThree) {
    setUp(R"({"randseed":1,"boardrow":5,"boardcolumn":5})");
    auto& store = logic->logicCandy;
    // The random candies of the set-up are removed, so nothing but the pair placed below can
    // affect the answer.
    store.clearAll();
    // Each pair around (3,3) in turn, with colour 2.
    const int pairs[6][4] = {{3, 1, 3, 2}, {3, 2, 3, 4}, {3, 4, 3, 5},
                             {2, 3, 1, 3}, {4, 3, 5, 3}, {2, 3, 4, 3}};
    for (const auto& p : pairs) {
        store.clearAll();
        store.setCandyByType(2, gc::SpecCandyType::NORMAL, p[0], p[1]);
        // The second candy is a stripe on purpose: the line is judged by colour, not by kind.
        store.setCandyByType(2, gc::SpecCandyType::HORIZONTAL_STRIPE, p[2], p[3]);
        EXPECT_FALSE(logic->checkInitCandyInfo(3, 3, 2));
        EXPECT_TRUE(logic->checkInitCandyInfo(3, 3, 1));
    }
    store.clearAll();
    // Colour bombs have type 0 and count for no colour, so two of them side by side block nothing.
    store.setCandyByType(0, gc::SpecCandyType::RAY, 3, 1);
    store.setCandyByType(0, gc::SpecCandyType::RAY, 3, 2);
    EXPECT_TRUE(logic->checkInitCandyInfo(3, 3, 1));
    // A single candy of the colour with an empty cell between is no line, and the search upwards
    // from row 1 leaves the board.
    store.setCandyByType(2, gc::SpecCandyType::NORMAL, 1, 1);
    EXPECT_TRUE(logic->checkInitCandyInfo(1, 3, 2));  // off the board counts as empty
}

TEST_F(LogicControllerTest, ReportsCountTheirTransactionIdsFromOne) {
    setUp(R"({"randseed":1,"vstype":2,"gameid":77,"roomid":"9","uid":"10001"})");
    // Drops what the set-up sent, so that just the reports below are counted.
    host.clear();
    logic->reportSwap(makePos(1, 2), makePos(1, 3));
    logic->reportSwap(nullptr, makePos(1, 3));
    logic->reportScore();
    logic->reportCombo(gc::ComboType::Combo, 5, std::nullopt);
    auto sent = reports();
    // Four calls lead to three report tasks, the swap being the first of them and the combo the
    // last.
    ASSERT_EQ(sent.size(), 3u);
    // The reset inside the set-up put the counter to 0, and it is raised before use, which makes
    // the first id 1.
    EXPECT_EQ(sent[0]["req_data"]["datas"][0]["transid"], 1);
    // The two positions are flattened to row, column, row, column.
    EXPECT_EQ(sent[0]["req_data"]["datas"][0]["opdata"], Json::parse("[1,2,1,3]"));
    EXPECT_EQ(sent[0]["req_data"]["roomid"], "9");
    EXPECT_EQ(sent[1]["req_data"]["datas"][0]["transid"], 2);
    EXPECT_EQ(sent[1]["req_data"]["datas"][0]["opdata"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(sent[2]["req_data"]["datas"][0]["extra_info"]["combotype"], "1");
}

// In a level game the score and combo reports return without sending, and the swap carries the
// level in place of a room.
TEST_F(LogicControllerTest, ALevelGameReportsSwapsOnly) {
    setUp(R"({"randseed":1,"level":12,"islocalgameid":true})");
    host.clear();
    logic->reportScore();
    logic->reportCombo(gc::ComboType::Combo, 5, std::nullopt);
    logic->reportComboStati(3);
    logic->reportSwap(makePos(2, 2), makePos(3, 2));
    auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    // The calls that sent nothing used up no id, so the swap is number 1.
    EXPECT_EQ(logic->opId, 1);
    // Both values travel as text: the level 12 as "12" and the true flag as "1".
    EXPECT_EQ(sent[0]["req_data"]["datas"][0]["extra_info"],
              Json::parse(R"({"level":"12","islocalgameid":"1"})"));
    EXPECT_TRUE(host.callsNamed("SendDataWithCode").empty());
}

// Plays the host's push about the match through the main object, the way a finished task arrives.
// The clock follows a lower remaining time, and the opponent's entry moves the progress bar.
TEST_F(LogicControllerTest, TheOpponentsPushMovesTheClockAndTheBar) {
    setUp(R"({"randseed":1,"vstype":2,"uid":"10001","wincondition":{"time":60,"score":1000}})");
    logic->winCondition.addUserTime(7);  // 53 seconds left
    // Empties the set-up operations, so the lists below hold just what a push causes.
    logic->onUpdate();
    // The push arrives under the id that the helper registered; a value of 0 or less would mean
    // that it is not listening.
    int64_t push = logic->helper.notifyOpId();
    ASSERT_GT(push, 0);
    // Delivers one text as a push and returns the operations it caused. Main must accept the text
    // even when the controller makes nothing of it.
    auto notify = [&](const std::string& text) {
        EXPECT_TRUE(main.onAppTaskFinish(push, true, text));
        return codes(logic->onUpdate());
    };
    // The player's own id comes as a number and the opponent's as a string; the comparison has to
    // cope with both.
    std::string first = R"({"last_time":50,"player_info":[{"uid":10001,"transid":8},
        {"uid":"10002","transid":3,"score":200,"extra_info":{}}]})";
    EXPECT_EQ(notify(first),
              (Codes{cmd::GAME_COMMAND_UPDATE_USER_TIME, cmd::GAME_COMMAND_CHANGE_PROGRESS_BAR}));
    EXPECT_EQ(logic->winCondition.getRemainingTime(), 50);
    // The number is the opponent's transaction id 3, not the player's own 8.
    EXPECT_EQ(logic->opIdEn, 3);
    // The same notification on the second channel steps nothing more.
    EXPECT_TRUE(notify(first).empty());
    // This push names 60 seconds while 50 remain and lists no players, so neither the clock nor
    // the bar moves.
    EXPECT_TRUE(notify(R"({"last_time":60,"player_info":[]})").empty());
    // Text that does not parse is dropped without an operation.
    EXPECT_TRUE(notify("not json").empty());
    EXPECT_EQ(logic->winCondition.getRemainingTime(), 50);
}

TEST_F(LogicControllerTest, AvatarReportsGoToTheHost) {
    // Without avatars there is nothing to tell the host, so no message is sent.
    logic->didFinishInitAvatar({});
    EXPECT_TRUE(host.calls().empty());
    logic->didFinishInitAvatar(
        {BeanAvatarDetailInfo("10001", 96, 96, -240, 480), BeanAvatarDetailInfo("10002", 96, 96, 240, 480)});
    logic->avatarClickEvent("10002", 240, 480);
    auto sent = host.callsNamed("SendDataWithCode");
    ASSERT_EQ(sent.size(), 2u);
    // The message wraps a list of operations, each with its own detail; the inner detail holds one
    // entry per avatar.
    Json info = Json::parse(sent[0].text)["detail"][0];
    EXPECT_EQ(info["operation"], gc::appop::APP_OP_GAME_USER_INFO);
    EXPECT_EQ(info["detail"].size(), 2u);
    EXPECT_EQ(Json::parse(sent[1].text)["detail"][0]["operation"], gc::appop::APP_OP_GAME_USER_CLICK);
}
