// Levels whose lists name a cell more than once, whose boxes overlap, or whose limits and targets are
// long: set up as listed, and played to their end on both screens.
#include <gtest/gtest.h>

#include <string>

#include "EndFixture.h"
#include "support/ArtGame.h"
#include "support/AutoPlayer.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

class LevelEntriesTest : public EndGameTest {};

// A 7 by 7 level with these members added or replaced.
Json sevenBySeven(const Json& members) {
    Json level = {{"randseed", 11},   {"vstype", 1},   {"level", 2},
                  {"candynumber", 5}, {"boardrow", 7}, {"boardcolumn", 7}};
    // Each member replaces the default of the same name whole. Nested objects are not merged, so a
    // test that passes wincondition must list all the limits and goals it needs.
    for (const auto& [k, v] : members.items()) level[k] = v;
    return level;
}

// Entries keep the given order and repeats stay in, which the tests with repeated cells rely on.
// Every entry carries the type, so callers with lists of bare cells, such as grass or drop exits,
// pass 0.
Json cells(std::initializer_list<std::pair<int64_t, int64_t>> at, int64_t type) {
    Json out = Json::array();
    for (auto [r, c] : at) out.push_back({{"row", r}, {"column", c}, {"type", type}});
    return out;
}

TEST_F(LevelEntriesTest, ALaterPresetCandyForACellReplacesTheEarlierOne) {
    start(
        sevenBySeven({{"candylist", Json::array({{{"row", 1}, {"column", 1}, {"type", 1}, {"subtype", 1}},
                                                 {{"row", 1}, {"column", 1}, {"type", 3}, {"subtype", 1}}})},
                      {"wincondition", {{"step", 15}, {"score", 1500}}}}));
    ASSERT_TRUE(game().initFinish());
    auto candy = logic().logicCandy.getCandy(1, 1);
    ASSERT_TRUE(candy);
    EXPECT_EQ(candy->type, gc::candytype::CANDY_TYPE_3);
    // The board text starts with cell 1x1, so its first character shows that the screen received
    // the later candy as well, not just the logic.
    EXPECT_EQ(screen->boardText().substr(0, 1), "3");
}

TEST_F(LevelEntriesTest, RepeatedGrassCountsOnceAndRepeatedDropExitsAreShownAsListed) {
    start(
        sevenBySeven({{"grasslist", Json::array({{{"row", 4}, {"column", 4}}, {{"row", 4}, {"column", 4}}})},
                      {"outputlist", Json::array({{{"row", 1}, {"column", 2}}, {{"row", 1}, {"column", 2}}})},
                      {"wincondition", {{"step", 15}, {"othertask", {{{"type", 1}, {"number", 3}}}}}}}));
    ASSERT_TRUE(game().initFinish());
    // The level lists 4x4 twice and asks for 3, yet the grass count and the win condition's grass
    // number are both expected to be 1, the number of distinct grass cells.
    EXPECT_EQ(logic().logicGrass.getCount(), 1);
    EXPECT_EQ(logic().winCondition.getUserCollectGrassInfo(), 1);
    auto grass = screen->callsNamed("showGrass");
    ASSERT_EQ(grass.size(), 1u);
    EXPECT_EQ(grass[0]["args"][0], Json::parse(R"([{"row":4,"column":4}])"));
    // Drop exits reach the screen as listed, so 1x2 appears twice; merging repeats would fail
    // here.
    auto exits = screen->callsNamed("showOutPutList");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["args"][0], Json::parse(R"([{"row":1,"column":2},{"row":1,"column":2}])"));
}

TEST_F(LevelEntriesTest, LongLimitsAndAHighTargetScoreArePlayed) {
    // Only the start is checked: no swipe or timer tick follows, so each value must read back
    // exactly as listed. The target stays below 2147483647, the largest signed 32-bit number.
    start(sevenBySeven({{"wincondition", {{"step", 1500}, {"time", 7200}, {"score", 2000000000}}}}));
    ASSERT_TRUE(game().initFinish());
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_EQ(logic().winCondition.getUserStep(), 1500);
    EXPECT_EQ(logic().winCondition.getRemainingTime(), 7200);
    EXPECT_EQ(logic().winCondition.getWinConditionScore(), 2000000000);
}

TEST(LevelEntriesStackTest, AHitTakesEveryLayerOfItsKindAndBothScreensShowTheStackTheLogicHolds) {
    // The swipe 2x3 -> 1x3 lines up three 1s in row 1, over two single ices and two double ices.
    const char* board = R"(
        1/ii 1 2/II 3
        4    5 1    6
        2    3 4    5
        6    2 5    4)";
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start(levelOf(board, {{"step", 10}, {"score", 100000}}, {{"candynumber", 6}}));
        auto shown = [&](int64_t r, int64_t c) {
            return headless ? g.headlessScreen->obstaclesAt(r, c) : g.screen->barriers().stackAt(r, c);
        };
        // A cell without a stack gives an empty list, so a fully broken cell equals Types{}.
        // Layers come in stack order, and the comparison with the screen depends on that order.
        auto held = [&](int64_t r, int64_t c) {
            std::vector<int64_t> out;
            if (auto stack = g.logic().logicBarr.getBarr(r, c))
                for (const auto& layer : *stack->barrList) out.push_back(layer->type);
            return out;
        };
        using Types = std::vector<int64_t>;
        for (int i = 0; i < 600 && !g.still(); ++i) g.step();
        EXPECT_EQ(held(1, 1), (Types{gc::BarrierType::ICE_1, gc::BarrierType::ICE_1}));
        EXPECT_EQ(shown(1, 3), (Types{gc::BarrierType::ICE_2, gc::BarrierType::ICE_2}));
        g.logic().candySwapCallBack(makePos(2, 3), makePos(1, 3));
        // The first two steps run even if the board reads as still, so the loop cannot end before
        // the swap has got under way. The assertion after it tells a settled board from a used-up
        // cap of 6000 steps.
        for (int i = 0; i < 6000 && (i < 2 || !g.still()); ++i) g.step();
        ASSERT_TRUE(g.still());
        EXPECT_EQ(held(1, 1), Types{});
        // One hit removes both single ices at 1x1, but the double ices at 1x3 must leave something
        // behind. What is left is not spelled out; the next check only asks that the screen shows
        // the same.
        EXPECT_FALSE(held(1, 3).empty());
        for (int64_t c : {1, 3}) EXPECT_EQ(shown(1, c), held(1, c)) << "column " << c;
    }
}

TEST(LevelEntriesBoxTest, ABoxOfAListTheScreenNeverShowedEndsTheGameWhenItOpens) {
    // The swipe 1x1 -> 2x1 lines up three 2s in row 1 and breaks the ice of the box at 1x2; the third
    // box entry lacks its column, so the screen shows no box. The box's flight wins the game.
    const char* board = R"(
        1 2/i 2 3
        2 3   4 1
        3 4   1 2)";
    // The third entry has neither a column nor a size. The logic leaves it out and keeps the other
    // two, which the size check below pins down.
    const Json boxes = Json::array({{{"pos", {{"row", 1}, {"column", 2}}}, {"row", 1}, {"column", 1}},
                                    {{"pos", {{"row", 3}, {"column", 4}}}, {"row", 1}, {"column", 1}},
                                    {{"pos", {{"row", 2}}}}});
    // One box wins, and the single step is spent by the swipe made below, so the win has to come
    // from that move alone.
    const Json goal = {{"othertask", {{{"type", 2}, {"number", 1}}}}, {"step", 1}};
    for (const Json& limits : {Json::object(), Json{{"time", 5}}}) {
        Json win = goal;
        for (const auto& [k, v] : limits.items()) win[k] = v;
        for (bool headless : {false, true}) {
            SCOPED_TRACE((headless ? "headless screen, " : "game screen, ") + limits.dump());
            ArtGame g(headless);
            g.start(levelOf(board, win, {{"boxlist", boxes}}));
            ASSERT_EQ(g.logic().gameState, gameState::GAME_STATE_RUNNING);
            ASSERT_EQ(g.logic().logicBox.getBoxList().size(), 2u);
            for (int i = 0; i < 600 && !g.still(); ++i) g.step();
            g.logic().candySwapCallBack(makePos(1, 1), makePos(2, 1));
            AutoPlayer::Outcome out =
                headless ? AutoPlayer(g.world, g.host, g.logic(), *g.headlessScreen).playToEnd(3000)
                         : AutoPlayer(g.world, g.host, g.logic(), *g.screen).playToEnd(3000);
            EXPECT_EQ(out.stuck, "");
            EXPECT_EQ(out.results, 1);
            EXPECT_EQ(out.pass, 2);
            // The test made the move before the player took over, so the player must reach the won
            // end without a swipe of its own.
            EXPECT_EQ(out.swipes, 0);
            EXPECT_EQ(g.logic().winCondition.getUserCollectBox(), 1);
        }
    }
}

// The name becomes the end of the test's name, so it must be unique among the cases and use only
// letters, digits and underscores, as GoogleTest requires.
struct Played {
    const char* name;
    Json level;
    // 2 won, 1 lost, 0 either, as long as both screens agree.
    int64_t pass;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Played. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Played& p, std::ostream* out) {
    *out << p.name;
}

class LevelEntriesPlayTest : public ::testing::TestWithParam<Played> {};

TEST_P(LevelEntriesPlayTest, EndsAlikeOnBothScreens) {
    // Indexed by the headless flag: 0 for the game screen, 1 for the headless one. A refused start
    // leaves the test at once, so the final comparison only sees two played games.
    int64_t passes[2] = {0, 0};
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        ArtGame g(headless);
        g.start(GetParam().level);
        ASSERT_TRUE(g.logic().gameState == gameState::GAME_STATE_RUNNING) << "the start is refused";
        AutoPlayer::Outcome out = headless
                                      ? AutoPlayer(g.world, g.host, g.logic(), *g.headlessScreen).playToEnd()
                                      : AutoPlayer(g.world, g.host, g.logic(), *g.screen).playToEnd();
        EXPECT_EQ(out.stuck, "");
        EXPECT_EQ(out.results, 1);
        passes[headless] = out.pass;
        if (GetParam().pass) {
            EXPECT_EQ(out.pass, GetParam().pass);
        }
    }
    EXPECT_EQ(passes[0], passes[1]);
}

// Each box is 2 by 2 from its upper left cell: the first covers columns 1 and 2 of rows 6 and 7,
// the second columns 2 and 3. They share 6x2 and 7x2, so ice in column 1 belongs only to the first
// and ice in column 3 only to the second.
const Json kBoxes = Json::array({{{"pos", {{"row", 6}, {"column", 1}}}, {"row", 2}, {"column", 2}},
                                 {{"pos", {{"row", 6}, {"column", 2}}}, {"row", 2}, {"column", 2}}});

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelEntriesPlayTest,
    ::testing::Values(
        // Before, a count above 999 was dropped and the level was won at its first quiet board.
        Played{
            "ACollectTargetOfAThousand",
            sevenBySeven({{"wincondition", {{"step", 5}, {"collect", {{{"type", 1}, {"number", 1000}}}}}}}),
            1},
        // Each box keeps an obstacle of its own to the end, so both open whatever the order of the blasts.
        Played{
            "TwoOverlappingBoxes",
            sevenBySeven({{"obstacle", cells({{6, 1}, {7, 1}, {6, 3}, {7, 3}}, gc::BarrierType::ICE_1)},
                          {"boxlist", kBoxes},
                          {"wincondition", {{"step", 60}, {"othertask", {{{"type", 2}, {"number", 2}}}}}}}),
            2},
        Played{"RepeatedCandyGrassAndDropExitCells",
               sevenBySeven({{"candylist", Json::array({{{"row", 2}, {"column", 2}, {"type", 7}, {"subtype", 1}},
                                                        {{"row", 2}, {"column", 2}, {"type", 2}, {"subtype", 1}},
                                                        {{"row", 3}, {"column", 3}, {"type", 0}, {"subtype", 5}},
                                                        {{"row", 3}, {"column", 3}, {"type", 4}, {"subtype", 4}}})},
                             {"grasslist", cells({{4, 4}, {4, 4}, {4, 5}}, 0)},
                             {"outputlist", cells({{1, 3}, {1, 3}}, 0)},
                             {"wincondition", {{"step", 20}, {"othertask", {{{"type", 1}, {"number", 8}}}}}}}),
               0},
        Played{
            "RepeatedObstacleKindsOnACell",
            sevenBySeven({{"obstacle",
                           [] {
                               // One call to cells gives all its entries the same type, so lists
                               // of several kinds are joined here. The order matters at 6x6, which
                               // gets ice, rope and ice again: a kind repeated with another in
                               // between.
                               Json list = Json::array();
                               for (const Json& part : {cells({{3, 3}, {3, 3}}, gc::BarrierType::ICE_2),
                                                        cells({{4, 4}, {4, 4}}, gc::BarrierType::ICE_1),
                                                        cells({{5, 2}, {5, 2}}, gc::BarrierType::ROPE),
                                                        cells({{2, 5}, {2, 5}}, gc::BarrierType::STONE),
                                                        cells({{6, 6}}, gc::BarrierType::ICE_1),
                                                        cells({{6, 6}}, gc::BarrierType::ROPE),
                                                        cells({{6, 6}}, gc::BarrierType::ICE_1)})
                                   for (const Json& e : part) list.push_back(e);
                               return list;
                           }()},
                          {"wincondition", {{"step", 30}, {"obstacle", {{{"type", 2}, {"number", 30}}}}}}}),
            0}),
    [](const ::testing::TestParamInfo<Played>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvoroot::testing
