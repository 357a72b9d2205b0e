/*
 * Plays the host's side of the game: JSON messages go in through main, frames are stepped, and the
 * results are read from the screen log, the host log, the task list and the logic state. Starting
 * or leaving a game dispatches its records during the message itself, while other records wait for
 * a frame, so many tests check once before and once after stepping. Between phases the logs are
 * cleared so that each comparison covers one phase. The later tests send malformed, oversized or
 * odd messages and check what is refused and what stays untouched.
 */
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"

#include <gtest/gtest.h>

#include <limits>

#include "GameFixture.h"
#include "zarvoroot/common/script/base/utils.h"

using namespace zarvoroot;
using zarvoroot::testing::GameTest;
namespace gc = GameConstants;
using Names = std::vector<std::string>;

namespace {

// A row or column of three same plain colours, as "row x column" of its first cell; empty for none.
std::string firstRun(const LogicCandy& candy, int64_t rows, int64_t columns) {
    // Cells without a plain colour from 1 to 6 get a negative number of their own, so they can
    // never form a run. An empty cell at 2x3 becomes -203 and its right neighbour -204. The
    // numbers stay distinct as long as there are fewer than 100 columns.
    auto type = [&](int64_t r, int64_t c) -> int64_t {
        auto k = candy._getCandy(r, c);
        return k && k->type >= 1 && k->type <= 6 ? k->type : -(r * 100 + c);
    };
    for (int64_t r = 1; r <= rows; ++r)
        for (int64_t c = 1; c <= columns; ++c) {
            // The bound keeps the third cell on the board: with nine columns the last possible
            // start is column 7. The check below does the same for rows.
            if (c + 2 <= columns && type(r, c) == type(r, c + 1) && type(r, c) == type(r, c + 2))
                return std::to_string(r) + "x" + std::to_string(c);
            if (r + 2 <= rows && type(r, c) == type(r + 1, c) && type(r, c) == type(r + 2, c))
                return std::to_string(r) + "x" + std::to_string(c);
        }
    return "";
}

}  // namespace

class GameControllerTest : public GameTest {};

// No frame is stepped before the first checks, so the whole board setup must have been dispatched
// while the start message was handled.
TEST_F(GameControllerTest, TheCannedDuelSetsUpTheBoardAtOnceAndTellsTheHost) {
    send(cannedDuel());
    EXPECT_EQ(screenCalls(),
              (Names{"reset", "reset", "initBoard", "showWinGameInfo", "initBarrier", "initCandy"}));
    Json board = screen->callsNamed("initBoard")[0]["args"];
    EXPECT_EQ(board[1], 9);
    EXPECT_EQ(board[2], 9);
    EXPECT_EQ(board[3], gc::vstype::GAME_VS_ONLINE);
    // Rows and columns are text keys counted from 1, hence the lookup of "9" for the last row.
    EXPECT_EQ(board[0].size(), 9u);
    EXPECT_EQ(board[0]["9"].size(), 9u);
    EXPECT_EQ(board[0]["5"]["5"]["type"], gc::gridtype::SOLID_DARK);
    EXPECT_EQ(screen->boardRows(), 9);
    EXPECT_TRUE(game().initFinish());

    // Two resets hand the push back twice before the new game registers its own.
    EXPECT_EQ(taskTypes(), (std::vector<int>{4, 103, 6, 4, 103, 6, 3, 102}));
    EXPECT_EQ(hostOperations(), std::vector<int64_t>{gc::appop::APP_OP_GAME_DRAW_FINISH});

    // The duel's clock and avatars are set up at the next frame.
    screen->clearCalls();
    // The clock and player records were queued but not dispatched by the start, and the first
    // frame brings them out.
    frames(1);
    EXPECT_EQ(screenCalls(), (Names{"startCountDown", "showPlayers"}));
    EXPECT_EQ(screen->callsNamed("startCountDown")[0]["args"], Json::parse("[120,true]"));
    EXPECT_EQ(screen->clock(), 120);
}

TEST_F(GameControllerTest, PlacedCandiesStandWhereTheLevelPutsThemAndNoRunIsReadyMade) {
    send(cannedDuel());
    const LogicCandy& candy = logic().logicCandy;
    // The expected candies come straight from the start message, so logic and screen are both
    // compared with the level data and not with each other.
    Json placed = FakeGameApp::startMessageJson()["operationinfo"][0]["candylist"];
    for (const auto& c : placed) {
        auto k = candy._getCandy(c["row"], c["column"]);
        ASSERT_NE(k, nullptr) << c.dump();
        EXPECT_EQ(k->type, c["type"]) << c.dump();
        EXPECT_EQ(k->subtype, c["subtype"]) << c.dump();
        const auto* w = screen->candyAt(c["row"], c["column"]);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->type, c["type"]);
    }
    // 81 is 9 times 9, so no cell is empty. That gives the next check its weight, since empty
    // cells could never count as part of a run.
    EXPECT_EQ(candy.getCount(), 81);
    EXPECT_EQ(firstRun(candy, 9, 9), "");
    EXPECT_EQ(screen->obstaclesAt(9, 9), std::vector<int64_t>{gc::BarrierType::ROPE});
}

// A game with another seed is played in between to show that nothing of it leaks into the third
// board. The inequality at the end guards against a board text that would look the same for any
// seed.
TEST_F(GameControllerTest, TheSameSeedGivesTheSameBoardAfterAnotherGame) {
    send(cannedDuel());
    std::string first = screen->boardText();
    send(cannedDuel({{"randseed", 77}}));
    std::string other = screen->boardText();
    send(cannedDuel());
    EXPECT_EQ(screen->boardText(), first);
    EXPECT_NE(other, first);
}

TEST_F(GameControllerTest, ExitResetsAtOnceAndStopsThePump) {
    send(cannedDuel());
    frames(1);
    screen->clearCalls();
    host.clear();
    send(Json{{"operationtype", gc::optype::OPTYPE_EXIT_GAME}});
    EXPECT_EQ(screenCalls(), Names{"reset"});
    // The same three tasks as one reset contributes during a start.
    EXPECT_EQ(taskTypes(), (std::vector<int>{4, 103, 6}));
    EXPECT_FALSE(game().initFinish());
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_NOT_START);

    // Nothing is dispatched until the next reset or start, which dispatches the waiting record first.
    logic().gameViewShowBannerOp(gc::BannerType::GOOD);
    // Three frames pass without a dispatch, yet the banner is not lost: it stays queued, as the
    // second exit shows.
    frames(3);
    EXPECT_EQ(screenCalls(), Names{"reset"});
    send(Json{{"operationtype", gc::optype::OPTYPE_EXIT_GAME}});
    // The log was not cleared in between, so the first reset is still the one from the earlier
    // exit. The banner comes before the second reset because waiting records are dispatched ahead
    // of it.
    EXPECT_EQ(screenCalls(), (Names{"reset", "showBanner", "reset"}));
}

TEST_F(GameControllerTest, MatchFinishedStartsTheReadyGoOfADuel) {
    send(cannedDuel());
    frames(1);
    screen->clearCalls();
    host.clear();
    send(Json{{"operationtype", gc::optype::OPTYPE_GAME_MATCH_FINISH}});
    // The state changes while the message is handled, whereas the banner itself needs the next
    // frame.
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_READY);
    EXPECT_EQ(host.callsNamed("SendDataWithCode").size(), 1u);  // the ready-go sound
    frames(1);
    EXPECT_EQ(screenCalls(), Names{"showBanner"});
    EXPECT_EQ(screen->calls().back()["args"][0], gc::BannerType::READY_GO);
    // The banner ends during the screen's update; the clock starts at the following frame.
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
    frames(1);
    EXPECT_EQ(screenCalls(), (Names{"showBanner", "startCountDown"}));
    EXPECT_TRUE(screen->clockRunning());
}

TEST_F(GameControllerTest, MatchFinishedAndGameEndInALevelGame) {
    // Takes the level out of the duel's message and wraps it again with versus type 1. Such a game
    // is running right after the start and needs no match message.
    Json level = cannedDuel({{"vstype", 1}})["operationinfo"][0];
    send(startMessage(level));
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
    host.clear();
    send(Json{{"operationtype", gc::optype::OPTYPE_GAME_MATCH_FINISH}});
    send(Json{{"operationtype", gc::optype::OPTYPE_GAME_END}});
    // Neither message applies to a level game: the state stays as it was and the host hears
    // nothing, not even the ready-go sound.
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(GameControllerTest, GameEndEndsADuel) {
    send(cannedDuel());
    // Sent before any ready-go, so the duel moves to game over without ever having run. An empty
    // information list is enough for this message.
    send(Json{{"operationtype", gc::optype::OPTYPE_GAME_END}, {"operationinfo", Json::array()}});
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_GAME_OVER);
}

TEST_F(GameControllerTest, RefreshMovesTheClockForwardAndShowsTheOpponent) {
    // The player's id is text here but a number in the refresh below. Both forms have to be
    // recognised as the same player, so that 10002 is taken as the opponent.
    send(cannedDuel({{"uid", "10001"}}));
    frames(1);
    screen->clearCalls();
    Json refresh = Json::parse(R"({"operationtype":5,"operationinfo":[{"last_time":100,"player_info":[
        {"uid":10001,"transid":9,"score":1500},{"uid":10002,"transid":4,"score":500}]}]})");
    send(refresh);
    // The opponent's transid is stored at once, without a frame; just the screen calls wait for
    // one.
    EXPECT_EQ(logic().opIdEn, 4);
    frames(1);
    EXPECT_EQ(screenCalls(), (Names{"changeTime", "changebarProgress"}));
    EXPECT_EQ(screen->calls()[0]["args"], Json::parse("[100]"));
    // Side 2 receives the opponent's score of 500. The 25 equals its share of both scores in
    // percent, 500 of 1500 + 500.
    EXPECT_EQ(screen->calls()[1]["args"], Json::parse("[2,25,500]"));
    // Used time is the duel's length minus the time left: 120 - 100 = 20.
    EXPECT_EQ(logic().winCondition.getUserTime(), 20);

    // A later remaining time never moves the clock back; a refresh without a state changes nothing.
    screen->clearCalls();
    // 110 seconds left would mean 10 used, which is less than the 20 already counted, so the
    // message has no effect.
    send(Json::parse(R"({"operationtype":5,"operationinfo":[{"last_time":110}]})"));
    send(Json::parse(R"({"operationtype":5})"));
    frames(1);
    EXPECT_TRUE(screenCalls().empty());
}

TEST_F(GameControllerTest, UndecodableTextsAndUnknownTypesChangeNothing) {
    send(cannedDuel());
    frames(1);
    screen->clearCalls();
    host.clear();
    baseConstants().is_debug = true;
    // Three ways to fail: broken syntax, valid JSON that is an array and not an object, and an
    // empty text. Debug mode is on for these so that the refused text can be found in the log.
    main->OnData("{not json");
    main->OnData("[1,2]");
    main->OnData("");
    EXPECT_TRUE(world.log().contains("OnData json can't decode {not json"));
    baseConstants().is_debug = false;

    // Counted after debug mode is off again. Each of the three messages below may then write just
    // its opening and closing line, which makes 3 times 2 = 6 new lines.
    size_t before = world.log().lines().size();
    send(Json{{"operationtype", 42}, {"operationinfo", Json::array({Json::object()})}});
    send(Json{{"operationinfo", Json::array()}});
    // The type is the text "1" and not the number, so it must not start a new game.
    send(Json{{"operationtype", "1"}});
    const auto& lines = world.log().lines();
    ASSERT_EQ(lines.size(), before + 6);
    EXPECT_NE(lines[before].text.find("gameController:OnData json:"), std::string::npos);
    EXPECT_NE(lines[before + 1].text.find("OnData end"), std::string::npos);

    frames(2);
    EXPECT_TRUE(screenCalls().empty());
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(game().initFinish());
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_NOT_START);
}

TEST_F(GameControllerTest, AMessageNestedTooDeepIsRefusedAtDecode) {
    send(cannedDuel());
    frames(1);
    screen->clearCalls();
    host.clear();
    // Opening and closing brackets match, so the text is well-formed JSON and depth is the one
    // reason to refuse it. It also carries the type of a start message, which would reset the
    // running game if it got past decoding.
    const std::string deep = R"({"operationtype":1,"operationinfo":[{"x":)" + std::string(5000, '[') +
                             std::string(5000, ']') + "}]}";
    main->OnData(deep);
    EXPECT_TRUE(world.log().contains("json decode failed: host message nests deeper than 256",
                                     engine::LogLevel::Error));
    frames(2);
    EXPECT_TRUE(screenCalls().empty());
    EXPECT_TRUE(host.calls().empty());
    // The running game survives because the refusal comes before anything is reset.
    EXPECT_TRUE(game().initFinish());
}

TEST_F(GameControllerTest, AnUnplayableLevelIsRefusedBeforeAnything) {
    // Each patch spoils a single field of an otherwise playable duel. The large numbers test
    // conversion: the unsigned maximum less one would turn into -2 if forced into a signed value,
    // and -(2^53) - 1 lies just outside the range in which a double holds every integer.
    for (const Json& patch :
         {Json{{"vstype", 0}}, Json{{"vstype", 3}}, Json{{"vstype", -2}}, Json{{"boardrow", 12}},
          Json{{"boardcolumn", 0}}, Json{{"candynumber", 2}}, Json{{"candynumber", 11}},
          Json{{"wincondition", Json{{"step", std::numeric_limits<int64_t>::min()}}}},
          Json{{"wincondition", Json{{"step", std::numeric_limits<uint64_t>::max() - 1}}}},
          Json{{"wincondition", Json{{"time", -(int64_t{1} << 53) - 1}}}},
          Json{{"wincondition", Json{{"score", uint64_t{1} << 62}}}}}) {
        screen->clearCalls();
        host.clear();
        send(cannedDuel(patch));
        // Not even a reset may be seen, so the level has to be checked before the old game is
        // cleared away.
        EXPECT_TRUE(screenCalls().empty()) << patch.dump();
        EXPECT_TRUE(host.calls().empty()) << patch.dump();
        EXPECT_FALSE(game().initFinish());
        EXPECT_TRUE(world.log().contains("gameController: start refused"));
    }
}

// With no level in the list there is nothing to refuse. The message still resets once, unlike a
// refused level, and leaves no game set up.
TEST_F(GameControllerTest, AStartWithoutALevelOnlyResets) {
    send(Json{{"operationtype", 1}, {"operationinfo", Json::array()}});
    EXPECT_EQ(screenCalls(), Names{"reset"});
    EXPECT_FALSE(game().initFinish());
}

TEST_F(GameControllerTest, ARecordWithoutCodeInADrainDropsTheRestOfIt) {
    send(cannedDuel());
    frames(1);
    screen->clearCalls();
    logic().gameViewShowBannerOp(gc::BannerType::GOOD);
    logic().addOpInfo(std::make_shared<GameViewOp>());
    logic().gameViewUpdateUserStepOp(3);
    // Two frames are stepped to show that the step update after the codeless record is gone, not
    // just postponed to the next drain.
    frames(2);
    EXPECT_EQ(screenCalls(), Names{"showBanner"});
}

TEST_F(GameControllerTest, TurntablesThatShareCellsAreSetUpOnceAndAMoveOnThemEnds) {
    // The second turntable of the first case sits one column further right and so overlaps this
    // block; the other cases repeat the block itself.
    const Json block = Json{{"row", 2}, {"column", 2}, {"type", gc::turntabletype::CLOCKWISE}};
    const struct {
        const char* what;
        Json turntables;
    } cases[] = {
        {"overlapping blocks",
         Json::array({block, Json{{"row", 2}, {"column", 3}, {"type", gc::turntabletype::ANTICLOCKWISE}}})},
        {"one block twice", Json::array({block, block})},
        {"one block 2000 times", Json(std::vector<Json>(2000, block))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the warning found below belongs to this case and not to an
        // earlier one.
        world.log().clear();
        host.clear();
        send(startMessage(Json{{"boardrow", 7},
                               {"boardcolumn", 7},
                               {"randseed", 5},
                               {"turntable", c.turntables},
                               {"wincondition", Json{{"step", 10}, {"score", 100000}}}}));
        ASSERT_TRUE(game().initFinish());
        // The first turntable is kept and later ones that touch its cells are left out, so even
        // 2000 entries come down to one.
        EXPECT_EQ(logic().logicTurntable.getList()->size(), 1u);
        EXPECT_TRUE(world.log().contains("sharing a cell with an earlier one", engine::LogLevel::Warning));
        frames(2);
        auto move = logic().moveSearch.findMove();
        ASSERT_TRUE(move);
        logic().candySwapCallBack(move->first, move->second);
        int rest = 0;
        // Waits for two quiet frames in a row, because a single one may fall between the move and
        // what follows it. Running, quiet, running, quiet, quiet counts 0, 1, 0, 1, 2. The limit
        // of 1200 frames makes a move that never ends fail the test instead of hanging it.
        for (int f = 0; f < 1200 && rest < 2; ++f) {
            frames(1);
            rest = logic().isMoveRunning() ? 0 : rest + 1;
        }
        EXPECT_EQ(rest, 2) << "the move and its turn come to rest";
        // However long the turn took, it used up exactly one step.
        EXPECT_EQ(logic().winCondition.userStep, 1);
    }
}

TEST_F(GameControllerTest, RepeatedObstacleEntriesStackInListOrderAndAListLongerThanABoardCouldUseIsRefused) {
    auto layer = [](int64_t type) { return Json{{"row", 2}, {"column", 2}, {"type", type}}; };
    send(startMessage(
        Json{{"boardrow", 5},
             {"boardcolumn", 5},
             {"randseed", 2},
             {"obstacle", Json::array({layer(gc::BarrierType::ICE_1), layer(gc::BarrierType::ROPE),
                                       layer(gc::BarrierType::ICE_1)})}}));
    ASSERT_TRUE(game().initFinish());
    auto stack = logic().logicBarr.getBarr(2, 2);
    ASSERT_TRUE(stack);
    std::vector<int64_t> types;
    for (const auto& l : *stack->barrList) types.push_back(l->type);
    // The list keeps the order of the message, and the second ICE_1 stays a layer of its own
    // instead of merging with the first.
    EXPECT_EQ(types,
              (std::vector<int64_t>{gc::BarrierType::ICE_1, gc::BarrierType::ROPE, gc::BarrierType::ICE_1}));

    screen->clearCalls();
    host.clear();
    // Far more entries than the limit of 324 named in the log text. The refusal comes before the
    // reset, so the screen still receives no call although a game is already set up.
    send(startMessage(Json{{"boardrow", 5},
                           {"boardcolumn", 5},
                           {"randseed", 2},
                           {"obstacle", Json(std::vector<Json>(3000, layer(gc::BarrierType::ICE_1)))}}));
    EXPECT_TRUE(screenCalls().empty());
    EXPECT_TRUE(world.log().contains(
        "gameController: start refused, the list obstacle of 3000 entries is longer than 324"));
}
