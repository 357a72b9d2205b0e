// The one-second clock: the time limit and its end, the countdown warning, the idle hint and the
// idle highlight.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "game/duel/DuelFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;
using Cell = std::pair<int64_t, int64_t>;

// Builds on the duel fixture but mostly plays levels, which run at once, so every tick counts
// without a ready-go first. The helpers read the queued operations or the host's record; as frames
// drain the queue, tests that look at the queue tick without running frames in between.
class TimerTest : public DuelTest {
  protected:
    // A level game on the canned board with that win condition and, when given, those obstacles.
    void startLevel(const Json& winCondition, const Json& obstacles = Json()) {
        Json patch = {{"vstype", 1}, {"wincondition", winCondition}};
        // Null keeps the obstacles of the canned board, whereas an empty array is passed on and
        // replaces them.
        if (!obstacles.is_null()) patch["obstacle"] = obstacles;
        send(cannedDuel(patch));
        // The frame shows what the start has queued; clearing afterwards leaves the tests with
        // only what their own ticks cause.
        frames(1);
        host.clear();
        screen->clearCalls();
    }
    // Fixes the wall clock to a whole number of seconds with that remainder modulo 20.
    void wallClockRemainder(int64_t remainder) {
        // 1700000000 is a multiple of 20, so the remainder alone decides the result, for example 3
        // for 1700000003. The seconds already on the test clock are taken off the value set.
        world.setWallClock(1700000000 + remainder - static_cast<int64_t>(world.clock()));
    }
    std::vector<int64_t> times() {
        std::vector<int64_t> out;
        // A missing time becomes -1, a value no countdown contains, so it shows up as a difference
        // in the comparison.
        for (const auto* op : queued<GameViewUpdateUserTimeOp>()) out.push_back(op->time.value_or(-1));
        return out;
    }
    // Sound names and vibrations ("vibration 1000") in the order sent.
    std::vector<std::string> warnings() const {
        // Sounds and vibrations share one list, so their order relative to each other can be
        // checked too.
        std::vector<std::string> out;
        for (const auto& e : hostEntries()) {
            if (e.operation == gc::appop::APP_OP_SOUND_CONTROL) out.push_back(e.detail["voice"]);
            if (e.operation == gc::appop::APP_OP_VIBRATION)
                out.push_back("vibration " + json::dump(e.detail["duration"]));
        }
        return out;
    }
    // Type 0 is the move hint and type 1 the highlight. The pointers lead into the queue and are
    // good only until it is drained.
    std::vector<const GameViewShowMoveTipOp*> tips(int64_t type) {
        std::vector<const GameViewShowMoveTipOp*> out;
        for (const auto* op : queued<GameViewShowMoveTipOp>())
            if (op->type == type) out.push_back(op);
        return out;
    }
    // A set makes the comparison independent of the order in which the cells were listed.
    static std::set<Cell> cells(const PosListPtr& list) {
        std::set<Cell> out;
        for (const auto& p : *list) out.insert({p->row, p->column});
        return out;
    }
    size_t gameOvers() { return queued<GameViewGameOverOp>().size(); }
};

// The 30 seconds are split at the edge of the warning: after 19 ticks 11 seconds are left and
// nothing has been heard, and the warnings all fall in the remaining 11 ticks. They are ten
// sounds, seven of the first kind and three of the second, with a single vibration right after the
// first sound.
TEST_F(TimerTest, ATimedLevelCountsDownWarnsInItsLastSecondsAndEndsAtZero) {
    // A goal the level does not reach: the time-out is a loss.
    startLevel({{"time", 30}, {"score", 2000}});
    tick(19);
    EXPECT_TRUE(warnings().empty());
    tick(11);
    std::vector<int64_t> expected;
    for (int64_t t = 29; t >= 0; --t) expected.push_back(t);
    EXPECT_EQ(times(), expected);
    std::vector<std::string> heard = {"count_down1", "vibration 1000"};
    for (int i = 0; i < 6; ++i) heard.push_back("count_down1");
    for (int i = 0; i < 3; ++i) heard.push_back("count_down2");
    EXPECT_EQ(warnings(), heard);
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER);
    ASSERT_EQ(gameOvers(), 1u);
    EXPECT_EQ(queued<GameViewGameOverOp>()[0]->iswin, false);
    // The game-over operation comes last, after the update to 0, so the screen shows the clock at
    // zero before the result.
    EXPECT_TRUE(logic().opInfos().back()->as<GameViewGameOverOp>());
    // Ticks after the end queue neither a time nor a second game over.
    tick(3);
    EXPECT_EQ(times().size(), expected.size());
    EXPECT_EQ(gameOvers(), 1u);
}

// What a time-out means depends on the kind of game. A level is won when none of its goals is
// open, so one without goals is won by lasting to the end, and left-over steps do not matter. A
// duel is reported as not won even when its score goal is reached, and without the winning sound.
TEST_F(TimerTest, ATimeOutEndsALevelWonWhenItsGoalsAreMetAndADuelSilently) {
    struct Case {
        const char* what;
        bool duel;
        Json winCondition;
        int64_t score;  // the player's score when the time runs out
        bool won;
    } cases[] = {
        {"level without goals", false, {{"time", 3}}, 0, true},
        {"level with steps and no goal", false, {{"time", 3}, {"step", 10}}, 0, true},
        {"level whose score goal is reached", false, {{"time", 3}, {"score", 60}}, 60, true},
        {"level whose score goal is missed", false, {{"time", 3}, {"score", 60}}, 0, false},
        {"level whose collect goal is missed",
         false,
         {{"time", 3}, {"collect", {{{"type", 1}, {"number", 3}}}}},
         0,
         false},
        {"duel whose score goal is reached", true, {{"time", 3}, {"score", 60}}, 60, false},
        {"duel without goals", true, {{"time", 3}}, 0, false},
    };
    for (const auto& c : cases) {
        if (c.duel) {
            startDuel({{"uid", "10001"}, {"wincondition", c.winCondition}});
            // A duel's ticks count only after the ready-go, whereas a level is ready for them as
            // it is.
            readyGo();
            host.clear();
        } else {
            startLevel(c.winCondition);
        }
        // The score is set directly, so no move is running when the third tick uses up the limit
        // and the game can be judged in that tick.
        logic().winCondition.setUserScore(c.score);
        tick(3);
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER) << c.what;
        ASSERT_EQ(gameOvers(), 1u) << c.what;
        EXPECT_EQ(queued<GameViewGameOverOp>()[0]->iswin, c.won) << c.what;
        const auto heard = warnings();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "level_win"), c.won ? 1 : 0) << c.what;
    }
}

// While explosions play the player cannot act, so those seconds are not charged. The idle count
// does not merely pause but starts again: two idle seconds before the five blocked ones, and still
// it reads 0 during them and 1 after the next free tick.
TEST_F(TimerTest, TicksDuringExplosionsNeitherSpendTimeNorCountIdleness) {
    startLevel({{"time", 30}});
    tick(2);
    logic().candybombAni = true;
    tick(5);
    EXPECT_EQ(logic().winCondition.getUserTime(), 2);
    EXPECT_EQ(logic().idleTime, 0);
    EXPECT_TRUE(tips(0).empty());
    logic().candybombAni = false;
    tick();
    EXPECT_EQ(logic().winCondition.getUserTime(), 3);
    EXPECT_EQ(logic().idleTime, 1);
}

// Steps are judged where a move ends, since its cascades may still reach a goal. The tick must
// therefore ask only for the time, although isGameOver already says true with 6 of 6 steps used
// and 25 seconds left after the five ticks.
TEST_F(TimerTest, AUsedUpStepLimitIsLeftToTheEndOfTheMove) {
    startLevel({{"time", 30}, {"step", 6}});
    logic().winCondition.userStep = 6;
    ASSERT_TRUE(logic().winCondition.isGameOver());
    tick(5);
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_RUNNING);
    EXPECT_EQ(gameOvers(), 0u);
}

// Each case sets one of the signs that a move is still being worked out, because each of them
// alone has to hold back the end. Leaving one out of the check would cut a move off and lose the
// points it is about to bring.
TEST_F(TimerTest, AMoveStillResolvingWhenTheTimeRunsOutIsFinishedFirst) {
    struct Case {
        const char* what;
        // Called with true to set the sign and with false to take it back.
        std::function<void(LogicController&, bool)> resolving;
    } cases[] = {
        {"swap or fall", [](LogicController& l, bool on) { l.playAni = on; }},
        {"two colour bombs", [](LogicController& l, bool on) { l.rayTorayAni = on; }},
        {"pending landing",
         [](LogicController& l, bool on) {
             if (on)
                 l.logicOp.addOpByObj(makePos(3, 3), gc::LogicOpType::DROP);
             else
                 l.logicOp.clearAllOp();
         }},
        {"collect flight",
         [](LogicController& l, bool on) {
             if (on)
                 l.logicCollectOp.addCandyCollectOp(7, 1);
             else
                 l.logicCollectOp.clear();
         }},
    };
    for (const auto& c : cases) {
        startLevel({{"time", 30}, {"step", 6}});
        tick(29);
        c.resolving(logic(), true);
        // The first of the two ticks uses up the 30 seconds, the second finds no time left; both
        // leave the game running and the clock at 0 instead of below it.
        tick(2);
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_RUNNING) << c.what;
        EXPECT_EQ(gameOvers(), 0u) << c.what;
        EXPECT_EQ(times().back(), 0) << c.what;
        // A move that ends without its end check (a swap undone): the next tick ends the game.
        c.resolving(logic(), false);
        // No move end will come to judge the game any more, so the tick has to check again
        // although the time ran out earlier.
        tick();
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER) << c.what;
        EXPECT_EQ(gameOvers(), 1u) << c.what;
    }
}

// When a limit is reached during a move, the result waits for the move's end and takes its points
// into account. Time and steps are tried with a goal the move reaches, 60, and one it cannot
// reach, 99999, and each game must end exactly once.
TEST_F(TimerTest, TheLastMoveIsJudgedByItsEndWhateverLimitRunsOutDuringIt) {
    struct Case {
        const char* what;
        int64_t steps, score;
        int64_t usedTime;  // before the swipe
        bool tickAtLimit;  // the tick during the move uses up the time
        bool won;
    } cases[] = {
        {"time runs out, goal reached", 6, 60, 29, true, true},
        {"last step, goal reached", 1, 60, 10, false, true},
        {"last step, goal missed", 1, 99999, 10, false, false},
        {"time runs out, goal missed", 6, 99999, 29, true, false},
    };
    for (const auto& c : cases) {
        startLevel({{"time", 30}, {"step", c.steps}, {"score", c.score}});
        // The time is spent directly instead of by ticks, which avoids the warnings and hints on
        // the way. From 29 the tick during the move reaches the limit of 30; from 10 it only comes
        // to 11.
        logic().winCondition.addUserTime(c.usedTime);
        // Column 1 gets three candies of colour 1.
        logic().candySwapCallBack(makePos(4, 2), makePos(4, 1));
        // Without a running move the tick below would judge the game at once and the case would
        // test nothing.
        ASSERT_TRUE(logic().playAni) << c.what;
        frames(2);
        tick();
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_RUNNING) << c.what;
        EXPECT_EQ(gameOvers(), 0u) << c.what;
        if (c.tickAtLimit) {
            EXPECT_EQ(times().back(), 0) << c.what;
        }
        // The move and its cascades: two colour bombs firing at one colour hit each of its candies twice.
        frames(120);
        EXPECT_FALSE(logic().isMoveRunning()) << c.what;
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER) << c.what;
        // The frames have drained the queue, so the game over is counted by the call the screen
        // received.
        ASSERT_EQ(shown("showGameOverInfo").size(), 1u) << c.what;
        EXPECT_EQ(shown("showGameOverInfo")[0]["args"][0], c.won) << c.what;
    }
}

// The remainder of the wall clock modulo 20 is the rank of the move to show, with 0 standing for
// 20. The scan counts successful swaps and compares after each cell, not after each swap, so the
// count may pass the rank; the move shown is the last success so far. With fewer successes than
// the rank it is the last one found on the board.
TEST_F(TimerTest, TheHintShowsTheSuccessfulMoveTestRankedByTheWallClock) {
    using Move = std::pair<Cell, Cell>;
    struct Case {
        const char* what;
        std::optional<std::set<Move>> succeeds;  // none: every swap of two cells on the board
        int64_t remainder;
        Move shown;
    } cases[] = {
        // Cell (1,1) succeeds twice (right, down), (1,2) three times: the count passes 3 at (1,2).
        {"past the rank", std::nullopt, 3, {{1, 2}, {2, 2}}},
        // 2 + 3 * 6 = 20 at (1,7).
        {"rank 20", std::nullopt, 0, {{1, 7}, {2, 7}}},
        {"the third",
         std::set<Move>{{{3, 3}, {3, 4}}, {{5, 5}, {6, 5}}, {{8, 1}, {7, 1}}},
         3,
         {{8, 1}, {7, 1}}},
        {"the second",
         std::set<Move>{{{3, 3}, {3, 4}}, {{5, 5}, {6, 5}}, {{8, 1}, {7, 1}}},
         2,
         {{5, 5}, {6, 5}}},
        {"fewer than 20", std::set<Move>{{{3, 3}, {3, 4}}, {{5, 5}, {6, 5}}}, 0, {{5, 5}, {6, 5}}},
    };
    for (const auto& c : cases) {
        // The empty obstacle list leaves no tied cells, so all 81 cells take part and the counts
        // in the cases hold.
        startLevel({{"score", 2000}}, Json::array());
        std::vector<Move> shown;
        auto onBoard = [](const BoardPosPtr& p) {
            return p->row >= 1 && p->row <= 9 && p->column >= 1 && p->column <= 9;
        };
        // The first hook stands in for the trial of a swap, the second for showing the chosen one.
        // Both refer to variables of this round, so each round sets its own before it ticks.
        logic().logicTimer.setMoveHooks(
            [&](const BoardPosPtr& a, const BoardPosPtr& b) {
                // The scan also asks for swaps over the edge, such as (1,1) with (0,1). They have
                // to fail here, or cell (1,1) would count four successes instead of two.
                bool ok = c.succeeds ? c.succeeds->count({{a->row, a->column}, {b->row, b->column}}) > 0
                                     : onBoard(a) && onBoard(b);
                return std::pair<bool, BombListPtr>{ok, std::make_shared<BombList>()};
            },
            [&](const BoardPosPtr& a, const BoardPosPtr& b, const BombListPtr&) {
                shown.push_back({{a->row, a->column}, {b->row, b->column}});
            });
        wallClockRemainder(c.remainder);
        // The scan runs at the fourth idle second and not before.
        tick(3);
        EXPECT_TRUE(shown.empty()) << c.what;
        tick();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0], c.shown) << c.what;
    }
}

// The four ropes around (5,5) leave that cell free itself but with no neighbour to swap with, so
// it is skipped like the tied ones. The rope on (1,1) shows that a tied cell is left out as a
// start but is still asked for as a target, by its neighbour (1,2).
TEST_F(TimerTest, TheHintScanSkipsTiedCellsAndCellsTiedAllRound) {
    const Json ropes = Json::parse(R"([{"row":4,"column":5,"type":1},{"row":6,"column":5,"type":1},
        {"row":5,"column":4,"type":1},{"row":5,"column":6,"type":1},{"row":1,"column":1,"type":1}])");
    startLevel({{"score", 2000}}, ropes);
    std::vector<std::pair<Cell, Cell>> asked;
    logic().logicTimer.setMoveHooks(
        [&](const BoardPosPtr& a, const BoardPosPtr& b) {
            // Every trial is refused, so no rank is reached and the scan goes over the whole
            // board.
            asked.push_back({{a->row, a->column}, {b->row, b->column}});
            return std::pair<bool, BombListPtr>{false, std::make_shared<BombList>()};
        },
        [](const BoardPosPtr&, const BoardPosPtr&, const BombListPtr&) {
            ADD_FAILURE() << "no move to show";
        });
    tick(4);
    std::set<Cell> from;
    for (const auto& [a, b] : asked) from.insert(a);
    for (Cell skipped : {Cell{5, 5}, Cell{4, 5}, Cell{6, 5}, Cell{5, 4}, Cell{5, 6}, Cell{1, 1}})
        EXPECT_EQ(from.count(skipped), 0u) << skipped.first << "," << skipped.second;
    // Five tied cells and the enclosed one leave 75 starting cells, each asked in four directions,
    // which makes 300 trials. Targets outside the board are included; refusing them is the
    // business of the trial.
    EXPECT_EQ(from.size(), 81u - 6u);
    EXPECT_EQ(asked.size(), 4 * from.size());
    // Row by row from row 1; each cell left, right, up, down.
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(asked[0], (std::pair<Cell, Cell>{{1, 2}, {1, 1}}));
    EXPECT_EQ(asked[1], (std::pair<Cell, Cell>{{1, 2}, {1, 3}}));
    EXPECT_EQ(asked[2], (std::pair<Cell, Cell>{{1, 2}, {0, 2}}));
    EXPECT_EQ(asked[3], (std::pair<Cell, Cell>{{1, 2}, {2, 2}}));
    EXPECT_EQ(asked.back(), (std::pair<Cell, Cell>{{9, 9}, {10, 9}}));
}

// At the fourth idle second the hint and the highlight come together and the idle count returns to
// 0. At the eighth second the hint is not repeated, since it is still showing, and only the
// highlight moves to new cells.
TEST_F(TimerTest, AnIdlePlayerGetsTheHintAndHighlightAtTheFourthSecondThenOnlyNewHighlights) {
    startLevel({{"score", 2000}});
    tick(3);
    EXPECT_TRUE(queued<GameViewShowMoveTipOp>().empty());
    tick();
    ASSERT_EQ(tips(0).size(), 1u);
    ASSERT_EQ(tips(1).size(), 1u);
    EXPECT_FALSE(tips(0)[0]->posList->empty());
    // The hint's cells are also kept in showMoveTipList, which is how the highlight can avoid
    // them.
    EXPECT_EQ(cells(tips(0)[0]->posList), cells(std::make_shared<PosList>(logic().showMoveTipList)));
    // Copied now, to be compared later with the cells that are put back to rest.
    const std::set<Cell> firstHighlight = cells(tips(1)[0]->posList);
    EXPECT_EQ(logic().idleTime, 0);
    tick(3);
    // Three further seconds add nothing: the two operations are those of the fourth second.
    EXPECT_EQ(queued<GameViewShowMoveTipOp>().size(), 2u);
    EXPECT_TRUE(queued<GameViewShowCandyNormalOp>().empty());
    tick();
    EXPECT_EQ(tips(0).size(), 1u);
    ASSERT_EQ(tips(1).size(), 2u);
    // The old highlight goes back to rest before the new one shows.
    ASSERT_EQ(queued<GameViewShowCandyNormalOp>().size(), 1u);
    EXPECT_EQ(cells(queued<GameViewShowCandyNormalOp>()[0]->posList), firstHighlight);
    // On screen after the next frame.
    frames(1);
    EXPECT_FALSE(shown("showMoveTip").empty());
}

// In frames of seconds the idle ticks come while a move still animates: the hint is not scanned for then,
// since its trial swaps would hand a packed candy's pending explosion on to its neighbours; the highlight
// still comes.
TEST_F(TimerTest, WhileAMoveAnimatesTheIdleTickTestsNoMoveButStillHighlights) {
    startLevel({{"score", 2000}});
    size_t asked = 0;
    logic().logicTimer.setMoveHooks(
        [&](const BoardPosPtr&, const BoardPosPtr&) {
            ++asked;
            return std::pair<bool, BombListPtr>{false, std::make_shared<BombList>()};
        },
        [](const BoardPosPtr&, const BoardPosPtr&, const BombListPtr&) {});
    logic().playAni = true;
    // Four idle seconds pass with the move flagged, and the idle count runs on, unlike during
    // explosions; only the scan is left out.
    tick(4);
    EXPECT_EQ(asked, 0u);
    EXPECT_EQ(tips(1).size(), 1u);
    logic().playAni = false;
    // Another full round of four seconds is needed before the scan is made up for.
    tick(4);
    EXPECT_GT(asked, 0u);
}

// The cells are drawn at random, so 40 rounds are played and the rules checked for every cell of
// each: a plain colour, the normal subtype, and no cell of the hint, which would otherwise carry
// two effects at once.
TEST_F(TimerTest, AHighlightCoversOnlyPlainCandiesOutsideTheHint) {
    startLevel({{"score", 2000}});
    std::set<size_t> sizes;
    for (int round = 0; round < 40; ++round) {
        tick(4);
        auto highlights = tips(1);
        // Stops here because back() on an empty list is undefined.
        ASSERT_FALSE(highlights.empty());
        const auto& list = *highlights.back()->posList;
        sizes.insert(list.size());
        for (const auto& p : list) {
            auto candy = logic().logicCandy.getCandy(p->row, p->column);
            ASSERT_TRUE(candy);
            EXPECT_GT(candy->type, gc::candytype::CANDY_TYPE_UNDEFINE);
            EXPECT_LT(candy->type, gc::candytype::CANDY_TYPE_7);
            EXPECT_EQ(candy->subtype, gc::SpecCandyType::NORMAL);
            for (const auto& h : logic().showMoveTipList) EXPECT_FALSE(sameCell(h, p));
        }
        logic().getOpInfos();
    }
    // One to four draws a time.
    EXPECT_GE(*sizes.begin(), 1u);
    EXPECT_LE(*sizes.rbegin(), 4u);
    // More than one size must occur in the 40 rounds, so a fixed number of cells would fail even
    // if it lay between 1 and 4.
    EXPECT_GT(sizes.size(), 1u);
}

// Each of the four candies fails the test for a plain one, by its type or its subtype. Drawing
// from an empty selection must end quietly: no operation is queued, nothing is remembered as
// highlighted, and the idle count still starts again.
TEST_F(TimerTest, ABoardWithoutPlainCandiesGetsNoHighlight) {
    send(startMessage(Json::parse(R"({"randseed":1,"vstype":1,"boardrow":2,"boardcolumn":2,
        "candylist":[{"row":1,"column":1,"type":0,"subtype":5},{"row":1,"column":2,"type":0,"subtype":5},
                     {"row":2,"column":1,"type":2,"subtype":4},{"row":2,"column":2,"type":7,"subtype":1}]})")));
    ASSERT_EQ(logic().gameState, gs::GAME_STATE_RUNNING);
    logic().getOpInfos();
    tick(4);
    EXPECT_TRUE(tips(1).empty());
    EXPECT_EQ(logic().idleTime, 0);
    EXPECT_TRUE(logic().showOpEffectList.empty());
    // Asked directly, the function answers false when it finds no cell to highlight.
    EXPECT_FALSE(logic().showOpEffectPos());
}

}  // namespace
}  // namespace zarvoroot::testing
