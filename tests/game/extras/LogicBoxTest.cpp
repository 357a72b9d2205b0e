/*
 * Follows level boxes through their life: placed from level entries, opened by a blast that leaves
 * no obstacle on their cells, and sent off as a collect flight when the opening ends. The fixture
 * joins a LogicBox to the recording fakes, and its helpers blastEnds and openingsEnd play the two
 * callbacks in that order. A blast list only tells which layers were hit; what still lies on the
 * board comes from barriers.layers, which a test sets before it blasts. Results are read from the
 * queued records, the flight counts and the sounds sent to the host.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBox.h"

#include <gtest/gtest.h>

#include "game/extras/ExtrasFakes.h"
#include "game/proto/HostFixture.h"
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"
#include "zarvoroot/common/script/base/AppInvoker.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace barr = GameConstants::BarrierType;
using Cells = std::vector<std::pair<int64_t, int64_t>>;

LevelBox entry(int64_t row, int64_t column, int64_t height, int64_t width) {
    return LevelBox{LevelCell{row, column, {}}, height, width};
}

// Pairs a cell with the layer hit there: {{{3, 3}, barr::ROPE}} is one rope at row 3, column 3.
BeanBarrierList blast(const std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>>& layers) {
    BeanBarrierList out;
    for (auto [cell, type] : layers)
        out.push_back(std::make_shared<BeanBarrierInfo>(cell.first, cell.second, type));
    return out;
}

class LogicBoxTest : public HostTest {
  protected:
    // A level with a box goal and these boxes; the set-up's show-boxes record is dropped.
    void start(const std::vector<LevelBox>& entries) {
        // The goal must be set before the boxes are placed, because entries are ignored while
        // there is no goal. It equals the number of entries, so an empty list would mean no goal.
        box.init(static_cast<int64_t>(entries.size()), &controller);
        box.initBoxes(&entries);
        controller.ops.clear();
    }
    // What the blast-end callback does with one blast of these layers.
    void blastEnds(const BeanBarrierList& layers) {
        // Finding and opening are separate steps. When no box opens the list is null, and
        // showBoxScaleAni accepts that.
        PosListPtr opened = box.getBoxPosListByBarrList(&layers);
        box.showBoxScaleAni(opened.get());
    }
    // The screen ends every opening queued so far.
    void openingsEnd() {
        // Each showColAni may queue a flight into the same ops; this is fine because opsOf
        // returned its own vector. Openings stay in ops, so a second call would end them again.
        for (const auto* ani : controller.opsOf<GameViewShowBoxAni>()) box.showColAni(ani->boxPos);
    }
    int treasureSounds() const {
        int n = 0;
        // Looks for the voice in the text of the messages sent to the host, so one message counts
        // once.
        for (const auto& text : sent(_CODE_NORMAL_DATA))
            if (text.find(R"("voice":"treasure_box")") != std::string::npos) ++n;
        return n;
    }

    FakeController controller;
    FakeFlights flights;
    FakeBarriers barriers;
    ToApp toApp;
    // Declared last because members are built in order of declaration and the box is handed the
    // three objects above. It keeps using them: layers a test changes later decide whether a box
    // opens.
    LogicBox box{barriers, flights, toApp};
};

TEST_F(LogicBoxTest, PlacesAndShowsTheLevelsBoxes) {
    // Calls init directly instead of start, which would drop the show-boxes record examined here.
    box.init(2, &controller);
    std::vector<LevelBox> entries = {entry(2, 3, 2, 3), entry(6, 1, 1, 2)};
    box.initBoxes(&entries);
    ASSERT_EQ(box.getBoxList().size(), 2u);
    EXPECT_EQ(box.getBoxList()[0]->pos->row, 2);
    EXPECT_EQ(box.getBoxList()[0]->pos->column, 3);
    EXPECT_EQ(box.getBoxList()[0]->row, 2);
    EXPECT_EQ(box.getBoxList()[0]->column, 3);
    auto shown = controller.opsOf<GameViewShowBox>();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0]->boxList->size(), 2u);
    // Compares pointers: the record refers to the very box the store holds, not to an equal copy.
    EXPECT_EQ((*shown[0]->boxList)[1], box.getBoxList()[1]);
}

TEST_F(LogicBoxTest, AMalformedEntryEndsThePlacementAndShowsNothing) {
    // Lacking in turn: the whole cell, its row, its column, the height, the width.
    const LevelBox malformed[] = {
        {std::nullopt, 1, 1},
        {LevelCell{std::nullopt, 5, {}}, 1, 1},
        {LevelCell{5, std::nullopt, {}}, 1, 1},
        {LevelCell{5, 5, {}}, std::nullopt, 1},
        {LevelCell{5, 5, {}}, 1, std::nullopt},
    };
    for (const LevelBox& bad : malformed) {
        LogicBox b(barriers, flights, toApp);
        FakeController c;
        b.init(3, &c);
        // The bad entry is third of four, so a count of 2 shows that the earlier boxes stay and
        // that the valid fourth is not placed; skipping just the bad one would give 3.
        std::vector<LevelBox> entries = {entry(1, 1, 1, 1), entry(2, 2, 1, 1), bad, entry(4, 4, 1, 1)};
        b.initBoxes(&entries);
        EXPECT_EQ(b.getBoxList().size(), 2u);
        EXPECT_TRUE(c.ops.empty());
    }
}

TEST_F(LogicBoxTest, ABoxOfALevelWhoseBoxesWereNotShownFliesAsItOpens) {
    // The third entry lacks its column: two boxes are kept and the screen is given none.
    std::vector<LevelBox> entries = {entry(1, 2, 1, 1), entry(3, 4, 1, 1),
                                     LevelBox{LevelCell{2, std::nullopt, {}}, std::nullopt, std::nullopt}};
    box.init(1, &controller);
    box.initBoxes(&entries);
    ASSERT_EQ(box.getBoxList().size(), 2u);
    ASSERT_TRUE(controller.ops.empty());

    blastEnds(blast({{{1, 2}, barr::ICE_1}}));
    ASSERT_EQ(controller.opsOf<GameViewShowBoxAni>().size(), 1u);
    EXPECT_EQ(treasureSounds(), 1);
    // No opening plays on the screen to report its end: the box's flight is queued with the opening.
    auto flightsQueued = controller.opsOf<GameViewShowCollectInfoOp>();
    ASSERT_EQ(flightsQueued.size(), 1u);
    EXPECT_EQ(flightsQueued[0]->collectType, 4);
    EXPECT_EQ(cellsOf(PosList{flightsQueued[0]->pos}), (Cells{{1, 2}}));
    EXPECT_EQ(flights.box[1], 1);
    // Two boxes were kept and one opened; the untouched one at 3x4 remains.
    EXPECT_EQ(box.getBoxList().size(), 1u);
}

TEST_F(LogicBoxTest, WithoutABoxGoalBoxesAreIgnored) {
    // An absent goal and a goal of zero must behave alike.
    for (std::optional<int64_t> goal : {std::optional<int64_t>(), std::optional<int64_t>(0)}) {
        LogicBox b(barriers, flights, toApp);
        b.init(goal, &controller);
        EXPECT_FALSE(b.isNeedBox());
        std::vector<LevelBox> entries = {entry(1, 1, 2, 2)};
        b.initBoxes(&entries);
        EXPECT_TRUE(b.getBoxList().empty());
        // Even an opening that ends may not start a flight without a goal; the shared controller
        // and flights are checked after both rounds.
        b.showColAni(makePos(1, 1));
    }
    EXPECT_TRUE(controller.ops.empty());
    EXPECT_TRUE(flights.box.empty());
}

TEST_F(LogicBoxTest, ABoxWithoutObstaclesOpensOnlyWhenABlastInsideAsks) {
    start({entry(1, 1, 2, 2)});
    // The box covers rows and columns 1 to 2, so 5x5 lies outside. It is free of obstacles all the
    // time, yet that alone does not open it.
    blastEnds(blast({{{5, 5}, barr::ROPE}}));
    EXPECT_TRUE(controller.ops.empty());
    EXPECT_EQ(box.getBoxList().size(), 1u);
}

TEST_F(LogicBoxTest, OpensWithTheBlastThatClearsItsLastObstacle) {
    start({entry(3, 3, 2, 2)});
    barriers.layers[{3, 3}] = {barr::ROPE};
    barriers.layers[{4, 4}] = {barr::STONE};

    // The box covers rows and columns 3 to 4. With the rope gone the stone at 4x4 still blocks it,
    // so the first blast opens nothing.
    barriers.layers[{3, 3}].clear();
    blastEnds(blast({{{3, 3}, barr::ROPE}}));
    EXPECT_TRUE(controller.ops.empty());

    barriers.layers[{4, 4}].clear();
    blastEnds(blast({{{4, 4}, barr::STONE}}));
    auto anis = controller.opsOf<GameViewShowBoxAni>();
    ASSERT_EQ(anis.size(), 1u);
    EXPECT_EQ(cellsOf(PosList{anis[0]->boxPos}), (Cells{{3, 3}}));
    EXPECT_EQ(anis[0]->aniType, gc::BoxAniType::Scale);
    EXPECT_TRUE(box.getBoxList().empty());
    EXPECT_EQ(treasureSounds(), 1);
    // The box's flight is under way from its opening on, before the flight itself is queued.
    EXPECT_EQ(flights.box[1], 1);
    EXPECT_TRUE(controller.opsOf<GameViewShowCollectInfoOp>().empty());

    openingsEnd();
    auto flightsQueued = controller.opsOf<GameViewShowCollectInfoOp>();
    ASSERT_EQ(flightsQueued.size(), 1u);
    EXPECT_EQ(flightsQueued[0]->collectType, 4);
    EXPECT_EQ(flightsQueued[0]->type, 1);
    EXPECT_EQ(cellsOf(PosList{flightsQueued[0]->pos}), (Cells{{3, 3}}));
    // Still 1: the flight was counted at the opening, and queueing its record must not count it
    // again.
    EXPECT_EQ(flights.box[1], 1);
}

TEST_F(LogicBoxTest, DoubleIceHitLeavesSingleIceAndTheBoxClosed) {
    start({entry(1, 1, 1, 2)});
    // The box covers 1x1 and 1x2, and the remaining layer on 1x2 keeps it from being free even
    // though the blast hit inside it.
    barriers.layers[{1, 2}] = {barr::ICE_1};  // the callback put the lower layer back
    blastEnds(blast({{{1, 2}, barr::ICE_2}}));
    EXPECT_TRUE(controller.ops.empty());
    EXPECT_EQ(box.getBoxList().size(), 1u);
}

TEST_F(LogicBoxTest, TwoLayersOfOneBlastOpenTheBoxOnce) {
    start({entry(2, 2, 2, 2)});
    BeanBarrierList layers = blast({{{2, 2}, barr::ROPE}, {{3, 3}, barr::ICE_1}});
    // One callback per blasted layer, each with the whole list.
    blastEnds(layers);
    // The first call already took the box out of the store, so the same list finds nothing the
    // second time and neither sound nor flight is doubled.
    blastEnds(layers);
    openingsEnd();
    EXPECT_EQ(controller.opsOf<GameViewShowBoxAni>().size(), 1u);
    EXPECT_EQ(treasureSounds(), 1);
    EXPECT_EQ(flights.box[1], 1);
}

TEST_F(LogicBoxTest, AnOverlapCellCountsForTheFirstBoxOnly) {
    // The boxes cover 1x1 to 2x2 and 2x2 to 3x3, sharing only cell 2x2.
    start({entry(1, 1, 2, 2), entry(2, 2, 2, 2)});
    BeanBarrierList layers = blast({{{2, 2}, barr::ROPE}});
    barriers.layers[{1, 1}] = {barr::ROPE};  // the first box is still blocked, the second is free
    // The hit is given to the first box, which is blocked, and the search does not go on to the
    // second, so the result is null.
    EXPECT_EQ(box.getBoxPosListByBarrList(&layers), nullptr);

    barriers.layers[{1, 1}].clear();
    PosListPtr opened = box.getBoxPosListByBarrList(&layers);
    EXPECT_EQ(cellsOf(opened), (Cells{{1, 1}}));
    box.showBoxScaleAni(opened.get());
    ASSERT_EQ(box.getBoxList().size(), 1u);
    // With the first box gone, the overlap cell now belongs to the second.
    EXPECT_EQ(cellsOf(box.getBoxPosListByBarrList(&layers)), (Cells{{2, 2}}));
}

TEST_F(LogicBoxTest, AFreeCellOfTwoBoxesInOneBlastOpensBoth) {
    start({entry(1, 1, 1, 1), entry(5, 5, 1, 1)});
    BeanBarrierList layers = blast({{{5, 5}, barr::ROPE}, {{1, 1}, barr::ROPE}});
    // The result follows the order of the blast, not the order in which the boxes were placed.
    EXPECT_EQ(cellsOf(box.getBoxPosListByBarrList(&layers)), (Cells{{5, 5}, {1, 1}}));
}

TEST_F(LogicBoxTest, MissingArgumentsAndAClearedStoreDoNothing) {
    start({entry(1, 1, 1, 1)});
    // A missing and an empty blast list both give null, not an empty list.
    EXPECT_EQ(box.getBoxPosListByBarrList(nullptr), nullptr);
    BeanBarrierList none;
    EXPECT_EQ(box.getBoxPosListByBarrList(&none), nullptr);
    EXPECT_EQ(box.getBoxByBarrBombPos(nullptr), nullptr);
    box.showBoxScaleAni(nullptr);
    box.showColAni(nullptr);
    box.clearBoxByPos(nullptr);
    EXPECT_EQ(box.getBoxList().size(), 1u);

    // Clearing drops the goal along with the boxes.
    box.clear();
    EXPECT_FALSE(box.isNeedBox());
    EXPECT_TRUE(box.getBoxList().empty());
    // The cell of the box that was there: opening it now must give neither a record nor a sound.
    PosList cells{makePos(1, 1)};
    box.showBoxScaleAni(&cells);
    box.showBoxes(std::make_shared<BeanBoxList>());
    EXPECT_TRUE(controller.ops.empty());
    EXPECT_EQ(treasureSounds(), 0);
}

}  // namespace
}  // namespace zarvoroot::testing
