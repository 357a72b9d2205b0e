/*
 * Checks how grass spreads over exploded cells and what the view is told about it. The fixture
 * lays preset grass, then a test hands addGrassByList the cells of an explosion, and the results
 * are read back from the grass list and from the operations queued on the fake controller.
 * Exploded cells gather into a wave across calls until clearBombPosList, so whether a test clears
 * between calls decides which cells may join. One test compares the spread on random boards with a
 * flood fill of its own.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicGrass.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/extras/ExtrasFakes.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
using Cells = std::vector<std::pair<int64_t, int64_t>>;

// Keys each bomb by its cell, such as "4x3", so a repeated cell leaves a single entry.
BombList bombsAt(const Cells& cells) {
    BombList list;
    for (auto [r, c] : cells)
        list[std::to_string(r) + "x" + std::to_string(c)] =
            std::make_shared<BeanBombInfo>(makePos(r, c), gc::BombType::NORMAL, 1);
    return list;
}

// Keeps order and repeats, unlike bombsAt, which the tests on duplicate cells depend on.
PosList positions(const Cells& cells) {
    PosList out;
    for (auto [r, c] : cells) out.push_back(makePos(r, c));
    return out;
}

// A set hides order and duplicates, so tests that care about these also check getCount or the
// queued positions.
std::set<std::pair<int64_t, int64_t>> grassed(const LogicGrass& grass) {
    std::set<std::pair<int64_t, int64_t>> out;
    for (const auto& g : grass.getGrassList()) out.emplace(g->row, g->column);
    return out;
}

class LogicGrassTest : public ::testing::Test {
  protected:
    // A level whose grass goal is 20 cells, with grass already on these cells.
    void start(const Cells& preset) {
        grass.init(20, &controller);
        PosList cells = positions(preset);
        grass.addGrassList(&cells, gc::GrassAniType::None);
        // Preset grass queues a show operation of its own; dropping it lets shows() hold only what
        // the test causes.
        controller.ops.clear();
    }
    std::vector<const GameViewShowGrass*> shows() const { return controller.opsOf<GameViewShowGrass>(); }

    FakeController controller;
    FakeFlights flights;
    // Declared after flights because it is constructed from it, and members are built in
    // declaration order.
    LogicGrass grass{flights};
};

TEST_F(LogicGrassTest, WithoutAGrassGoalNothingGetsGrass) {
    // A missing goal and a goal of zero must both switch grass off.
    for (std::optional<int64_t> goal : {std::optional<int64_t>(), std::optional<int64_t>(0)}) {
        LogicGrass g(flights);
        g.init(goal, &controller);
        EXPECT_FALSE(g.isNeedGrass());
        std::vector<LevelCell> level = {{1, 1, {}}, {2, 2, {}}};
        g.addGrassList(&level, gc::GrassAniType::None);
        BombList bombs = bombsAt({{1, 1}, {1, 2}});
        g.addGrassByList(&bombs, nullptr, false);
        EXPECT_EQ(g.getCount(), 0);
        EXPECT_FALSE(g.isGrassExist(1, 1));
        // Null rather than empty: without a goal the exploded cells are not even recorded.
        EXPECT_EQ(g.getGrassBombPosList(), nullptr);
    }
    EXPECT_TRUE(controller.ops.empty());
}

TEST_F(LogicGrassTest, LevelGrassIsShownStillAndCountsOnce) {
    grass.init(10, &controller);
    // Four entries give two grassed cells: the second has no column and is skipped, the last
    // repeats the first.
    std::vector<LevelCell> level = {{2, 3, {}}, {2, std::nullopt, {}}, {4, 1, {}}, {2, 3, {}}};
    grass.addGrassList(&level, gc::GrassAniType::None);
    EXPECT_EQ(grass.getCount(), 2);
    EXPECT_TRUE(grass.isGrassExist(2, 3));
    EXPECT_TRUE(grass.isGrassExist(4, 1));
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_EQ(cellsOf(shows()[0]->posList), (Cells{{2, 3}, {4, 1}}));
    EXPECT_EQ(shows()[0]->aniType, gc::GrassAniType::None);
    EXPECT_TRUE(flights.grass.empty());
}

TEST_F(LogicGrassTest, SpreadsAlongARowUntilAGap) {
    start({{4, 3}});
    // (4,5) did not explode, so the run from (4,3) stops at column 4 and (4,6) stays bare.
    BombList bombs = bombsAt({{4, 2}, {4, 3}, {4, 4}, {4, 6}});
    grass.addGrassByList(&bombs, nullptr, false);
    EXPECT_EQ(grassed(grass), (std::set<std::pair<int64_t, int64_t>>{{4, 2}, {4, 3}, {4, 4}}));
    ASSERT_EQ(shows().size(), 1u);
    // Rightwards first, then leftwards.
    EXPECT_EQ(cellsOf(shows()[0]->posList), (Cells{{4, 4}, {4, 2}}));
    EXPECT_EQ(shows()[0]->aniType, gc::GrassAniType::Show);
}

TEST_F(LogicGrassTest, SpreadsAroundACornerInTwoPasses) {
    start({{2, 2}});
    // The first pass runs from (2,2) along row 2 to (2,4). Only then can the second pass start
    // from the newly grassed (2,4) and go down column 4, which is why two show operations are
    // expected.
    BombList bombs = bombsAt({{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}});
    grass.addGrassByList(&bombs, nullptr, false);
    EXPECT_EQ(grass.getCount(), 5);
    ASSERT_EQ(shows().size(), 2u);
    EXPECT_EQ(cellsOf(shows()[0]->posList), (Cells{{2, 3}, {2, 4}}));
    EXPECT_EQ(cellsOf(shows()[1]->posList), (Cells{{3, 4}, {4, 4}}));
}

TEST_F(LogicGrassTest, NeedsAnExplodedGrassedNeighbour) {
    // A grassed cell exploding alone spreads nothing.
    start({{5, 5}});
    BombList alone = bombsAt({{5, 5}});
    grass.addGrassByList(&alone, nullptr, false);
    EXPECT_EQ(grass.getCount(), 1);
    // Takes (5,5) out of the wave. Without this it would still count as exploded, and (5,6) would
    // gain grass from it.
    grass.clearBombPosList();
    // A cell beside grass that did not explode gets none.
    BombList beside = bombsAt({{5, 6}, {5, 7}});
    grass.addGrassByList(&beside, nullptr, false);
    EXPECT_EQ(grass.getCount(), 1);
    EXPECT_TRUE(shows().empty());
}

TEST_F(LogicGrassTest, SpecialCreationCellsCountAsExploded) {
    start({{1, 1}});
    BombList bombs = bombsAt({{1, 1}});
    // Neither cell is among the bombs; they can gain grass only through this second list.
    PosList births = positions({{1, 2}, {2, 1}});
    grass.addGrassByList(&bombs, &births, false);
    EXPECT_EQ(grassed(grass), (std::set<std::pair<int64_t, int64_t>>{{1, 1}, {1, 2}, {2, 1}}));
}

TEST_F(LogicGrassTest, GrassedCellsAreNeverAddedTwice) {
    start({{3, 1}, {3, 2}});
    BombList bombs = bombsAt({{3, 1}, {3, 2}, {3, 3}});
    grass.addGrassByList(&bombs, nullptr, false);
    // The repeat finds (3,3) already grassed, so it queues no further show operation.
    grass.addGrassByList(&bombs, nullptr, false);
    EXPECT_EQ(grass.getCount(), 3);
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_EQ(cellsOf(shows()[0]->posList), (Cells{{3, 3}}));
    // With nothing new in the list, no operation is queued, not even an empty one.
    PosList again = positions({{3, 3}, {3, 1}});
    grass.addGrassList(&again, gc::GrassAniType::Show);
    EXPECT_EQ(shows().size(), 1u);
    EXPECT_EQ(grass.getCount(), 3);
}

TEST_F(LogicGrassTest, AWaveJoinsItsStagesUntilCleared) {
    start({{6, 1}});
    BombList first = bombsAt({{6, 1}});
    grass.addGrassByList(&first, nullptr, false);
    // (6,1) exploded in the previous call but is still in the wave, so it passes its grass to
    // (6,2).
    BombList second = bombsAt({{6, 2}});
    grass.addGrassByList(&second, nullptr, false);
    EXPECT_TRUE(grass.isGrassExist(6, 2));

    grass.clearBombPosList();
    EXPECT_EQ(grass.getNowBombPosList(), nullptr);
    // (6,2) carries grass but exploded in the earlier wave, so it does not spread to (6,3).
    BombList third = bombsAt({{6, 3}});
    grass.addGrassByList(&third, nullptr, false);
    EXPECT_FALSE(grass.isGrassExist(6, 3));
}

TEST_F(LogicGrassTest, DeepCallsDoNotAddTheStageAgain) {
    start({{1, 1}});
    BombList bombs = bombsAt({{1, 2}});
    grass.addGrassByList(&bombs, nullptr, true);
    EXPECT_FALSE(grass.isGrassExist(1, 2));
    // The list exists but holds nothing. This tells the call from one with false, which would have
    // recorded (1,2).
    EXPECT_TRUE(grass.getNowBombPosList()->empty());
}

// After a call, exactly the wave cells joined to grassed wave cells through neighbouring wave cells
// have gained grass.
TEST_F(LogicGrassTest, SpreadReachesExactlyTheJoinedCells) {
    // The fixed seed gives the same 40 boards on each run, so a reported round can be replayed.
    std::mt19937 rng(1234);
    for (int round = 0; round < 40; ++round) {
        LogicGrass g(flights);
        g.init(81, &controller);
        std::set<std::pair<int64_t, int64_t>> wave, start;
        Cells waveList, presetList;
        for (int64_t r = 1; r <= 9; ++r)
            for (int64_t c = 1; c <= 9; ++c) {
                // One roll decides both memberships: 3 gives an exploded cell with grass, 30 an
                // exploded bare cell, 91 grass that did not explode and so must not spread, and 60
                // neither.
                const unsigned roll = rng() % 100;
                if (roll < 45) wave.emplace(r, c), waveList.emplace_back(r, c);
                if (roll < 5 || (roll >= 90 && roll < 93)) start.emplace(r, c), presetList.emplace_back(r, c);
            }
        PosList preset = positions(presetList);
        g.addGrassList(&preset, gc::GrassAniType::None);
        BombList bombs = bombsAt(waveList);
        g.addGrassByList(&bombs, nullptr, false);

        std::set<std::pair<int64_t, int64_t>> expected = start;
        std::vector<std::pair<int64_t, int64_t>> todo;
        // Only preset cells that also exploded may start the fill; the other grass is expected to
        // stay as it was.
        for (const auto& cell : start)
            if (wave.count(cell)) todo.push_back(cell);
        while (!todo.empty()) {
            auto [r, c] = todo.back();
            todo.pop_back();
            for (auto [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                std::pair<int64_t, int64_t> next{r + dr, c + dc};
                // The insert succeeds once per cell, so no cell is queued twice and the loop ends.
                // Neighbours off the board are dropped because the wave does not hold them.
                if (wave.count(next) && expected.insert(next).second) todo.push_back(next);
            }
        }
        EXPECT_EQ(grassed(g), expected) << "round " << round;
    }
}

TEST_F(LogicGrassTest, ScanHelpers) {
    start({});
    BombList bombs = bombsAt({{3, 5}, {3, 1}, {1, 5}, {3, 4}, {6, 5}, {2, 5}, {3, 6}});
    grass.addGrassByList(&bombs, nullptr, false);  // no grass: the cells only join the wave
    // Both lists come back in ascending order although the bombs were given unsorted. The cell
    // itself appears in the row list only.
    auto [rowList, colList] = grass.getRowColPosList(makePos(3, 5));
    EXPECT_EQ(cellsOf(rowList), (Cells{{3, 1}, {3, 4}, {3, 5}, {3, 6}}));
    EXPECT_EQ(cellsOf(colList), (Cells{{1, 5}, {2, 5}, {6, 5}}));
    // A cell with no wave cells in its row or column yields null pointers, not empty lists.
    auto [noRow, noCol] = grass.getRowColPosList(makePos(8, 8));
    EXPECT_EQ(noRow, nullptr);
    EXPECT_EQ(noCol, nullptr);

    // Walks outwards from column 5, right and then left, and stops at the missing column 3, so
    // (3,1) is left out.
    EXPECT_EQ(cellsOf(LogicGrass::getSeriesPosList(rowList.get(), makePos(3, 5), true)),
              (Cells{{3, 6}, {3, 4}}));
    // Passing false walks the column: (4,5) is missing below, so (6,5) is not reached, and the
    // walk then goes up through rows 2 and 1.
    EXPECT_EQ(cellsOf(LogicGrass::getSeriesPosList(colList.get(), makePos(3, 5), false)),
              (Cells{{2, 5}, {1, 5}}));
    // With true the number is matched against the column, with false against the row; no match
    // gives null.
    EXPECT_EQ(LogicGrass::getPosByRowOrCol(rowList.get(), 4, true)->column, 4);
    EXPECT_EQ(LogicGrass::getPosByRowOrCol(colList.get(), 6, false)->row, 6);
    EXPECT_EQ(LogicGrass::getPosByRowOrCol(rowList.get(), 2, true), nullptr);
    EXPECT_TRUE(LogicGrass::isPosExist(rowList.get(), makePos(3, 1)));
    // (3,1) with its coordinates swapped, so both must match in their own place.
    EXPECT_FALSE(LogicGrass::isPosExist(rowList.get(), makePos(1, 3)));
}

TEST_F(LogicGrassTest, GrassFlightsStartOncePerCellAndNeedAController) {
    start({});
    grass.showSingleColAni(makePos(2, 2));
    auto flightsQueued = controller.opsOf<GameViewShowCollectInfoOp>();
    ASSERT_EQ(flightsQueued.size(), 1u);
    EXPECT_EQ(flightsQueued[0]->collectType, 3);
    EXPECT_EQ(flightsQueued[0]->type, 1);
    EXPECT_EQ(flights.grass[1], 1);

    // (1,1) is listed twice and the list is passed twice, yet only two flights are added to the
    // earlier one: 1 + 2 = 3.
    PosList cells = positions({{1, 1}, {1, 2}, {1, 1}});
    grass.showColAni(&cells);
    grass.showColAni(&cells);
    EXPECT_EQ(flights.grass[1], 3);

    // Clearing also lets go of the controller, so the next request starts no flight and the count
    // stays at 3.
    grass.clear();
    grass.showSingleColAni(makePos(2, 2));
    EXPECT_EQ(flights.grass[1], 3);
    EXPECT_EQ(grass.getCount(), 0);
}

TEST_F(LogicGrassTest, InitKeepsGrassAndClearEmptiesIt) {
    start({{1, 1}});
    // A second init with another goal must not lose grass already laid; only clear removes it.
    grass.init(5, &controller);
    EXPECT_TRUE(grass.isGrassExist(1, 1));
    grass.clear();
    EXPECT_FALSE(grass.isNeedGrass());
    grass.init(5, &controller);
    EXPECT_FALSE(grass.isGrassExist(1, 1));
    EXPECT_EQ(grass.getCount(), 0);
}

}  // namespace
}  // namespace zarvoroot::testing
