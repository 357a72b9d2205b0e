// Obstacles, treasure boxes, grass, drop-exit arrows and turntables drawn with bone-animation widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ScreenFixture.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace bt = GameConstants::BarrierType;
namespace layers = UIGlobal::layer_num;

// Lays furniture through the screen's own calls and then steps frames. The helpers turn short
// tuples into the shared lists those calls take, and finish cuts an animation short so that a test
// need not know its length.
class BoardFurnitureTest : public ScreenTest {
  protected:
    // One stack per cell, the layers bottom first.
    void lay(std::vector<std::tuple<int64_t, int64_t, std::vector<int64_t>>> stacks) {
        auto grid = std::make_shared<BeanGrid<BeanGridBarrierInfo>>();
        for (auto& [r, c, types] : stacks) {
            auto list = std::make_shared<BeanBarrierList>();
            // Each layer carries its own row and column as well, and they have to agree with the
            // cell it is filed under.
            for (int64_t t : types) list->push_back(std::make_shared<BeanBarrierInfo>(r, c, t));
            (*grid)[r][c] = std::make_shared<BeanGridBarrierInfo>(r, c, list);
        }
        screen->initBarrier(grid);
    }
    // Keeps the order of the records, which matters because the screen stops at the first cell
    // that has no obstacles.
    static BeanBarrierListPtr hits(std::vector<std::tuple<int64_t, int64_t, int64_t>> records) {
        auto list = std::make_shared<BeanBarrierList>();
        for (auto& [r, c, t] : records) list->push_back(std::make_shared<BeanBarrierInfo>(r, c, t));
        return list;
    }
    // Shared, so that a test may still read an obstacle once its stack let it go.
    BarrierPtr barrierAt(int64_t r, int64_t c, size_t i = 0) {
        // The cell must hold a stack, as getGridBarr gives null for an empty one. Index 0 is the
        // bottom layer, and an index past the top throws.
        return screen->barriers().getGridBarr(r, c)->barrierList.at(i);
    }
    // Ends the widget's animation at the next frame and steps that frame.
    Lines finish(BaseSpineNode& widget) {
        widget.spine->finishCurrent();
        return frames(1);
    }
    static BeanTurntableListPtr turntables(std::vector<std::pair<int64_t, int64_t>> cells, int64_t type) {
        auto list = std::make_shared<BeanTurntableList>();
        for (auto [r, c] : cells) list->push_back(std::make_shared<BeanTurntableInfo>(makePos(r, c), type));
        return list;
    }
};

TEST_F(BoardFurnitureTest, DoubleIceShinesThenBecomesSingleIceAndTheControllerHearsEachStage) {
    lay({{2, 2, {bt::ICE_2}}});
    BarrierPtr iceKept = barrierAt(2, 2);
    Barrier& ice = *iceKept;
    EXPECT_EQ(ice.layer->spine->playing(), "static_ice_2");
    EXPECT_EQ(layerOf(*ice.layer), layers::L_N_ICE2);
    EXPECT_EQ(ice.layer->_pos, cellPoint(2, 2));

    screen->showBarrierBomb(hits({{2, 2, bt::ICE_2}}));
    EXPECT_EQ(ice.layer->spine->playing(), "shine_ice_2");
    // During the shine the obstacle is still double ice and keeps its drawing layer; it becomes
    // single ice only when the animation ends.
    EXPECT_EQ(layerOf(*ice.layer), layers::L_N_ICE2);
    EXPECT_TRUE(screen->busy());
    // The number after the cell is the type that was hit, not the one left behind: 3 for double
    // ice here and 2 for single ice below.
    EXPECT_EQ(finish(*ice.layer), Lines{"1: barrierBombDidFinish 2x2 3"});
    EXPECT_EQ(screen->barriers().stackAt(2, 2), std::vector<int64_t>{bt::ICE_1});
    EXPECT_EQ(ice.layer->spine->playing(), "static_ice_1");
    EXPECT_EQ(layerOf(*ice.layer), layers::L_N_ICE1);

    screen->showBarrierBomb(hits({{2, 2, bt::ICE_1}}));
    EXPECT_EQ(ice.layer->spine->playing(), "bomb_ice_1");
    // Breaking the last layer lifts the widget to the layer for bursting obstacles. Once that
    // animation ends the whole stack is gone and the widget is hidden, which is why the test holds
    // its own pointer to the obstacle.
    EXPECT_EQ(layerOf(*ice.layer), layers::L_N_BOMB_BARRIER);
    EXPECT_EQ(finish(*ice.layer), Lines{"1: barrierBombDidFinish 2x2 2"});
    EXPECT_EQ(screen->barriers().getGridBarr(2, 2), nullptr);
    EXPECT_FALSE(ice.layer->isshow);
}

TEST_F(BoardFurnitureTest, ARopeOverAStoneGoesAloneAndTheStackStays) {
    lay({{3, 3, {bt::STONE, bt::ROPE}}});
    // Index 1 is the rope, as the stone was laid first and lies below it.
    BarrierPtr ropeKept = barrierAt(3, 3, 1);
    Barrier& rope = *ropeKept;
    EXPECT_EQ(layerOf(*rope.layer), layers::L_N_ROPE);
    EXPECT_EQ(layerOf(*barrierAt(3, 3, 0)->layer), layers::L_N_STONE);
    screen->showBarrierBomb(hits({{3, 3, bt::ROPE}}));
    EXPECT_EQ(rope.layer->spine->playing(), "bomb_rope");
    EXPECT_EQ(layerOf(*rope.layer), layers::L_N_BOMB_BARRIER);
    EXPECT_EQ(finish(*rope.layer), Lines{"1: barrierBombDidFinish 3x3 1"});
    // Only the listed type leaves. The stack object survives because the stone is still in it.
    EXPECT_EQ(screen->barriers().stackAt(3, 3), std::vector<int64_t>{bt::STONE});
}

// Duplicates of the hit type go together. Two double ices leave one single ice between them, but a
// single ice that was there before stays as a layer of its own, so double over single ice ends as
// two single ices.
TEST_F(BoardFurnitureTest, ALayerListedOnceBreaksEveryObstacleOfItsKindAndReportsOnce) {
    struct Case {
        std::vector<int64_t> stack;
        int64_t hit;
        std::vector<int64_t> left;
    };
    const std::vector<Case> cases = {
        {{bt::ICE_2, bt::ICE_2}, bt::ICE_2, {bt::ICE_1}},
        {{bt::ICE_2, bt::STONE, bt::ICE_2}, bt::ICE_2, {bt::ICE_1, bt::STONE}},
        {{bt::ICE_2, bt::ICE_1}, bt::ICE_2, {bt::ICE_1, bt::ICE_1}},
        {{bt::ROPE, bt::STONE, bt::ROPE}, bt::ROPE, {bt::STONE}},
        {{bt::ICE_1, bt::ICE_1}, bt::ICE_1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stack));
        screen->reset();
        lay({{2, 2, c.stack}});
        // A copy, taken before the hit. The stack drops its broken layers, and the widgets of
        // those layers are still inspected at the end.
        const std::vector<BarrierPtr> made = screen->barriers().getGridBarr(2, 2)->barrierList;
        screen->showBarrierBomb(hits({{2, 2, c.hit}}));
        // The type changes only when the animation ends, so comparing it with the hit type still
        // finds every breaking layer here. All of them finish in the same frame, yet one report is
        // expected.
        for (const auto& barrier : made)
            if (barrier->type == c.hit) barrier->layer->spine->finishCurrent();
        EXPECT_EQ(frames(1), Lines{"1: barrierBombDidFinish 2x2 " + std::to_string(c.hit)});
        // Long enough for every static animation left on the cell to end.
        EXPECT_TRUE(frames(120).empty());
        std::vector<int64_t> left = screen->barriers().stackAt(2, 2);
        // The order within the stack is not under test. The expected lists are written in
        // ascending order of type, for instance 2 for single ice before 4 for stone.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        // Counts the widgets still on screen. It has to match the layers left, otherwise a dropped
        // duplicate would go on being drawn.
        size_t shown = 0;
        for (const auto& barrier : made) shown += barrier->layer->isshow ? 1 : 0;
        EXPECT_EQ(shown, c.left.size());
    }
}

TEST_F(BoardFurnitureTest, AnExplosionListStopsAtItsFirstCellWithoutObstacles) {
    lay({{1, 1, {bt::STONE}}, {1, 3, {bt::STONE}}});
    screen->showBarrierBomb(hits({{1, 1, bt::STONE}, {1, 2, bt::STONE}, {1, 3, bt::STONE}}));
    // Cell 1x2 has no obstacles, so the list ends there and the stone at 1x3 never starts to
    // break, although it is listed too.
    EXPECT_EQ(barrierAt(1, 3)->layer->spine->playing(), "static_stone");
    // The stone's own animation runs to its end here. It takes sixty frames, and the extra one
    // shows that no second report follows.
    EXPECT_EQ(frames(61), Lines{"60: barrierBombDidFinish 1x1 4"});
    EXPECT_EQ(screen->barriers().stackAt(1, 3), std::vector<int64_t>{bt::STONE});
    screen->showBarrierBomb(nullptr);
    screen->reset();
    // After the reset there is no stack left on the board, so the same hit finds nothing and
    // reports nothing.
    screen->showBarrierBomb(hits({{1, 3, bt::STONE}}));
    EXPECT_TRUE(frames(61).empty());
}

// The position names the top-left cell of a block of two by two. The first case turns a lone
// stack, which moves from 3x3 to 3x2 with the other cells empty; the second fills the block and
// turns it the other way, so that 2x2 goes down to 3x2.
TEST_F(BoardFurnitureTest, TurntableStepsGlideTheStacksToTheirNextCells) {
    struct Case {
        int64_t type;
        std::vector<std::pair<int64_t, int64_t>> from, to;
    };
    // The block at (2, 2): top-left, top-right, bottom-right, bottom-left.
    const std::vector<Case> cases = {
        {gc::turntabletype::CLOCKWISE, {{3, 3}}, {{3, 2}}},
        {gc::turntabletype::CLOCKWISE + 1,
         {{2, 2}, {2, 3}, {3, 3}, {3, 2}},
         {{3, 2}, {2, 2}, {2, 3}, {3, 3}}},
    };
    for (const auto& c : cases) {
        screen->reset();
        std::vector<std::tuple<int64_t, int64_t, std::vector<int64_t>>> stacks;
        // Every stack gets a rope at the bottom and, by turns, single or double ice above it, so
        // each glide carries more than one layer.
        for (size_t i = 0; i < c.from.size(); ++i)
            stacks.push_back(
                {c.from[i].first, c.from[i].second, {bt::ROPE, bt::ICE_1 + static_cast<int64_t>(i % 2)}});
        lay(stacks);
        // The stacks are collected before the turn, because the turn files them under their new
        // cells at once.
        std::vector<GridBarrierPtr> moving;
        for (auto [r, col] : c.from) moving.push_back(screen->barriers().getGridBarr(r, col));
        screen->turntableAni(makePos(2, 2), c.type);
        for (size_t i = 0; i < moving.size(); ++i) {
            auto [r, col] = c.to[i];
            // Grid and records already name the new cell before a single frame has run; only the
            // pictures still have to travel. Code that asks for a cell during the glide therefore
            // gets the stack that is on its way there.
            EXPECT_EQ(screen->barriers().getGridBarr(r, col), moving[i]) << r << "x" << col;
            EXPECT_EQ(moving[i]->barrierList[0]->row, r);
            EXPECT_EQ(moving[i]->stage, GridBarrier::MOVEING);
        }
        // One cell at 422 design pixels a second takes 77 / 422 s, eleven frames.
        frames(10);
        EXPECT_EQ(moving[0]->stage, GridBarrier::MOVEING);
        frames(1);
        EXPECT_EQ(moving[0]->stage, GridBarrier::IDLE);
        EXPECT_EQ(moving[0]->barrierList[0]->layer->_pos, cellPoint(c.to[0].first, c.to[0].second));
    }
}

TEST_F(BoardFurnitureTest, ALongFrameEndsAGlideOnItsTarget) {
    lay({{2, 2, {bt::STONE}}});
    auto stack = screen->barriers().getGridBarr(2, 2);
    screen->turntableAni(makePos(2, 2), gc::turntabletype::CLOCKWISE);
    // One frame of a whole second would cover 422 pixels, more than five cells of 77. The glide
    // has to stop at 2x3 and not overshoot.
    frames(1, 1.0);
    EXPECT_EQ(stack->stage, GridBarrier::IDLE);
    EXPECT_EQ(stack->position, cellPoint(2, 3));
}

TEST_F(BoardFurnitureTest, BoxesStepTheirFactorsTowardsTheirNaturalSizeEachFrame) {
    struct Case {
        int64_t rows, columns;
        int widthFrames, heightFrames;
    };
    // The counts fit a step of a tenth per frame that stops at exactly 1. For one cell the width
    // starts at 77 / 292, about 0.26, and needs eight steps; the height starts at 77 / 188, about
    // 0.41, and needs six. At four by four both factors start above 1 and come down, the width in
    // one step from about 1.05 and the height in seven from about 1.64.
    const std::vector<Case> cases = {{1, 1, 8, 6}, {2, 2, 5, 2}, {4, 4, 1, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.columns));
        screen->reset();
        screen->showBoxes(std::make_shared<BeanBoxList>(
            BeanBoxList{std::make_shared<BeanBox>(makePos(1, 1), c.rows, c.columns)}));
        const BoxPtr box = screen->boxes().boxes()->front();
        // The factors squeeze or stretch a picture of 292 by 188 pixels onto the cells the box
        // covers.
        EXPECT_DOUBLE_EQ(box->boxWScale, 77.0 * c.columns / 292);
        EXPECT_DOUBLE_EQ(box->boxHScale, 77.0 * c.rows / 188);
        EXPECT_EQ(layerOf(*box->layer), layers::L_N_BOX);
        screen->showBoxAni(makePos(1, 1), gc::BoxAniType::Scale);
        EXPECT_EQ(layerOf(*box->layer), layers::L_N_BOX_ANI);
        int width = 0, height = 0;
        for (int frame = 1; frame <= 10; ++frame) {
            frames(1);
            // Notes the first frame on which the factor is exactly 1; zero would mean that it
            // never got there.
            if (!width && box->boxWScale == 1) width = frame;
            if (!height && box->boxHScale == 1) height = frame;
        }
        EXPECT_EQ(width, c.widthFrames);
        EXPECT_EQ(height, c.heightFrames);
        EXPECT_EQ(box->layer->scale, engine::Vec3(1, 1, 1));
    }
}

TEST_F(BoardFurnitureTest, AnOpenedBoxReportsOnceAtItsAnimationsEndAndStopsScaling) {
    screen->showBoxes(
        std::make_shared<BeanBoxList>(BeanBoxList{std::make_shared<BeanBox>(makePos(2, 2), 2, 3)}));
    // A second call adds to the boxes already shown and does not replace them. The empty list
    // further down leaves both in place as well.
    screen->showBoxes(
        std::make_shared<BeanBoxList>(BeanBoxList{std::make_shared<BeanBox>(makePos(1, 1), 4, 4)}));
    const BoxPtr small = screen->boxes().boxes()->front();
    const BoxPtr large = screen->boxes().boxes()->back();
    const engine::Vec3 topLeft = cellPoint(2, 2);
    // Two rows by three columns: the centre lies one whole cell to the right of the top-left
    // cell's centre and half a cell below it.
    EXPECT_EQ(screen->boxes().getCenterPoint(makePos(2, 2)),
              engine::Vec3(topLeft.x + 77, topLeft.y - 38.5f, 0));
    // The box covers 2x3, but a box is found by its top-left cell alone, so the answer is the zero
    // vector.
    EXPECT_EQ(screen->boxes().getCenterPoint(makePos(2, 3)), engine::Vec3(0.0f));
    // Neither call may start anything: the first names a covered cell that is not the top-left
    // one, the second an animation type other than Scale.
    screen->showBoxAni(makePos(2, 3), gc::BoxAniType::Scale);
    screen->showBoxAni(makePos(2, 2), gc::BoxAniType::Scale + 1);
    screen->showBoxes(std::make_shared<BeanBoxList>());
    EXPECT_EQ(small->status, UIGlobal::BoxStatus::Static);
    EXPECT_EQ(screen->boxes().boxes()->size(), 2u);

    screen->showBoxAni(makePos(1, 1), gc::BoxAniType::Scale);
    EXPECT_EQ(large->status, UIGlobal::BoxStatus::Scale);
    frames(3);
    EXPECT_EQ(finish(*large->layer), Lines{"1: boxScaleAniDidFinish 1x1"});
    EXPECT_EQ(large->status, UIGlobal::BoxStatus::Static);
    // The height needs seven frames to come down to 1, and the animation was ended on the fourth.
    // The factor stays where it was, as scaling stops together with the animation.
    const double height = large->boxHScale;
    EXPECT_GT(height, 1);
    frames(5);
    EXPECT_DOUBLE_EQ(large->boxHScale, height);

    screen->boxes().hideBox(makePos(1, 1));
    EXPECT_FALSE(large->layer->isshow);
    EXPECT_EQ(screen->boxes().boxes()->size(), 1u);
    screen->reset();
    EXPECT_FALSE(small->layer->isshow);
    // A reset drops the list itself, so asking for an animation afterwards has to cope with there
    // being no list.
    screen->showBoxAni(makePos(2, 2), gc::BoxAniType::Scale);
    EXPECT_EQ(screen->boxes().boxes(), nullptr);
}

TEST_F(BoardFurnitureTest, BoxesSharingATopLeftCellOpenOnceAndLeaveTogether) {
    screen->showBoxes(std::make_shared<BeanBoxList>(BeanBoxList{
        std::make_shared<BeanBox>(makePos(2, 2), 2, 2), std::make_shared<BeanBox>(makePos(2, 2), 3, 3),
        std::make_shared<BeanBox>(makePos(1, 1), 1, 1)}));
    // A copy of the list, so that the two boxes hidden below can still be read after they have
    // left it.
    const std::vector<BoxPtr> made = *screen->boxes().boxes();
    screen->showBoxAni(makePos(2, 2), gc::BoxAniType::Scale);
    EXPECT_EQ(made[0]->status, UIGlobal::BoxStatus::Scale);
    // Opening picks the first box with that top-left cell, which keeps the finish report to one.
    // Hiding works on all boxes with that cell, including the one that never opened.
    EXPECT_EQ(made[1]->status, UIGlobal::BoxStatus::Static);
    EXPECT_EQ(finish(*made[0]->layer), Lines{"1: boxScaleAniDidFinish 2x2"});

    // The collect flight hides the opened box at the end of its first part.
    screen->boxes().hideBox(makePos(2, 2));
    EXPECT_FALSE(made[0]->layer->isshow);
    EXPECT_FALSE(made[1]->layer->isshow);
    EXPECT_TRUE(made[2]->layer->isshow);
    ASSERT_NE(screen->boxes().boxes(), nullptr);
    EXPECT_EQ(*screen->boxes().boxes(), std::vector<BoxPtr>{made[2]});
    EXPECT_EQ(screen->boxes().getCenterPoint(makePos(2, 2)), engine::Vec3(0.0f));
}

TEST_F(BoardFurnitureTest, GrassReportsOnceWhenItGrowsAndNeverAtRest) {
    auto cells = [](std::vector<std::pair<int64_t, int64_t>> list) {
        auto out = std::make_shared<PosList>();
        for (auto [r, c] : list) out->push_back(makePos(r, c));
        return out;
    };
    // Patches laid with None are at rest from the start and play the static animation, which never
    // reports.
    screen->showGrass(cells({{1, 1}, {1, 2}}), gc::GrassAniType::None);
    EXPECT_EQ(screen->grass().grassAt(1, 1)->layer->spine->playing(), "newplay_static_glass");
    EXPECT_EQ(layerOf(*screen->grass().grassAt(1, 1)->layer), layers::L_N_GRASS);
    screen->showGrass(cells({{1, 2}, {2, 2}}), gc::GrassAniType::Show);
    EXPECT_EQ(screen->grass().grassAt(2, 2)->layer->spine->playing(), "newplay_show_glass");
    EXPECT_EQ(screen->grass().grassAt(2, 2)->layer->_pos, cellPoint(2, 2));
    // 1x2 is listed again but already has grass, so only 2x2 grows and reports. Twice the length
    // of the growth is run to catch a repeat.
    EXPECT_EQ(frames(120), Lines{"60: grassShowDidFinish 2x2"});
    // Three patches are out of the pool of 81, since 1x2 took one only once.
    EXPECT_EQ(screen->grass().cacheSize(), 81u - 3);
    screen->reset();
    EXPECT_FALSE(screen->grass().isExist(1, 1));
    EXPECT_EQ(screen->grass().cacheSize(), 81u);
}

TEST_F(BoardFurnitureTest, MorePatchesThanThePoolAreMadeOnDemand) {
    auto all = std::make_shared<PosList>();
    for (int64_t r = 1; r <= 10; ++r)
        for (int64_t c = 1; c <= 9; ++c) all->push_back(makePos(r, c));
    screen->showGrass(all, gc::GrassAniType::None);
    EXPECT_TRUE(screen->grass().isExist(10, 9));
    // Ninety cells use up the 81 pooled patches and need nine new ones. The reset then takes all
    // ninety in, so the pool has grown for later boards.
    EXPECT_EQ(screen->grass().cacheSize(), 0u);
    screen->reset();
    EXPECT_EQ(screen->grass().cacheSize(), 90u);
}

TEST_F(BoardFurnitureTest, ArrowsShowOnlyInTheListedColumns) {
    // The entry for column 12 shows no arrow and must not disturb the other two.
    screen->showOutPutList(std::make_shared<PosList>(PosList{makePos(1, 2), makePos(1, 7), makePos(1, 12)}));
    for (const auto& [column, arrow] : screen->tips().outputs()) {
        const bool listed = column == 2 || column == 7;
        EXPECT_EQ(arrow->obj->isshow, listed) << column;
        if (listed) {
            EXPECT_EQ(arrow->obj->spine->playing(), "pk_drop_arrow");
        }
    }
    EXPECT_EQ(screen->tips().outputs().at(7)->obj->_pos, cellPoint(1, 7));
    screen->reset();
    EXPECT_FALSE(screen->tips().outputs().at(2)->obj->isshow);
}

TEST_F(BoardFurnitureTest, ATurntableTurnsOnEachLaterListingAndIsBackOnItsFirstQuarterAfterFour) {
    auto list = turntables({{2, 2}, {4, 4}}, gc::turntabletype::CLOCKWISE);
    screen->showTurntable(list);
    // The first listing only places the turntables. No candy moves until the same list is shown
    // again.
    EXPECT_TRUE(frames(5).empty());
    // The same turntable object serves all four turns, so this reference stays good until the
    // reset; after it the entry is looked up afresh.
    const auto& table = *screen->tips().turntables().at("2x2");
    EXPECT_EQ(table.obj->spine->playing(), "newplay_rots_up_1");
    EXPECT_EQ(layerOf(*table.obj), layers::L_N_TURNTABLE);
    auto first = screen->candies().getCandy(2, 2);
    for (int turn = 1; turn <= 4; ++turn) {
        screen->showTurntable(list);
        EXPECT_TRUE(table.showAni);
        // Four arrivals per turntable; each quarter plays to its end and loads the next.
        EXPECT_EQ(frames(61).size(), 8u) << turn;
        // The step runs 2, 3, 4 and then wraps round to 1.
        EXPECT_EQ(table.step, turn % 4 + 1);
        EXPECT_FALSE(table.showAni);
    }
    EXPECT_EQ(table.obj->spine->playing(), "newplay_rots_up_1");
    // Four quarter turns bring the candies of the block home, so the cell holds the very candy it
    // started with.
    EXPECT_EQ(screen->candies().getCandy(2, 2), first);
    screen->reset();
    // The other direction has its own set of animations, and after the reset a first listing rests
    // again.
    screen->showTurntable(turntables({{2, 2}}, gc::turntabletype::CLOCKWISE + 1));
    EXPECT_EQ(screen->tips().turntables().at("2x2")->obj->spine->playing(), "newplay_rots_down_1");
    EXPECT_TRUE(frames(5).empty());
}

}  // namespace
}  // namespace zarvoroot::testing
