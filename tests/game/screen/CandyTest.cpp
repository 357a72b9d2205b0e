// The candy widgets and their facade: the swipe, the glides, the falls and the explosions, with the
// reports each owes; without an art catalogue every animation lasts a second (60 frames).
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace bt = GameConstants::BombType;
namespace sp = GameConstants::SpecCandyType;

// Base for the candy tests. It works on the board that ScreenTest sets up, where a normal candy's
// type equals its column number, so the widget at 4x2 plays "bomb_nor_2" when it explodes.
// frames(n) advances n frames and prefixes each report with the frame in which it came, counted
// from the start of that call and not of the test.
class CandyTest : public ScreenTest {
  protected:
    CandyTest() = default;
    explicit CandyTest(const engine::SkeletonAsset& candyArt) : ScreenTest(std::nullopt, candyArt) {}
    CandyPtr candy(int64_t r, int64_t c) { return screen->candies().getCandy(r, c); }
    // Dereferences the widget without a check, so ask only for cells that hold one; getCandy gives
    // null for a cell without a widget.
    std::string playing(int64_t r, int64_t c) { return candy(r, c)->candylayer->spine->playing(); }
    // Builds a fall path from pairs of {row, column} cells, one pair for each leg. {{{1, 3}, {2,
    // 3}}, {{2, 3}, {3, 3}}} is a path of two legs, kept in list order.
    static BeanTraceListPtr legs(
        std::vector<std::pair<std::pair<int64_t, int64_t>, std::pair<int64_t, int64_t>>> list) {
        auto out = std::make_shared<BeanTraceList>();
        for (auto& [from, to] : list)
            out->push_back(BeanTraceLeg{makePos(from.first, from.second), makePos(to.first, to.second)});
        return out;
    }
};

// Feeds moveCandy a start and an end point and checks which neighbour is requested. The candy
// stays pressed until a request goes out; the request clears the press, which keeps one drag from
// asking twice.
TEST_F(CandyTest, ASwipeAsksForTheNeighbourItPointsAt) {
    struct Case {
        float dx, dy;
        const char* asked;  // empty: nothing
        bool stillPressed;
    };
    // From the centre of cell (3, 3); y grows upward.
    const std::vector<Case> cases = {
        {10, 0, "", true},     {11, 0, "3x4", false},  {-11, 0, "3x2", false},
        {0, 11, "2x3", false}, {0, -11, "4x3", false}, {20, -20, "4x3", false},
        {77, 77, "", true},    {80, 5, "3x4", false},  {-5, -80, "4x3", false},
    };
    // The table brackets the rules: 10 pixels is too short and 11 enough; on a 20 by 20 diagonal
    // the vertical direction wins; a drag of 77 by 77, one full cell both ways, asks for nothing
    // and keeps the press.
    for (const auto& c : cases) {
        receiver->calls.clear();
        CandyPtr w = candy(3, 3);
        w->setPressStat(true);
        const engine::Vec3 from = cellPoint(3, 3);
        w->moveCandy(from, from + engine::Vec3(c.dx, c.dy, 0));
        const Lines expected = *c.asked ? Lines{std::string("candySwapCallBack 3x3 ") + c.asked} : Lines{};
        EXPECT_EQ(receiver->calls, expected) << c.dx << "," << c.dy;
        EXPECT_EQ(w->getPressStat(), c.stillPressed) << c.dx << "," << c.dy;
    }
    receiver->calls.clear();
    const engine::Vec3 top = cellPoint(1, 2);
    // The widget does not check the board's edge: a swipe up from row 1 asks for row 0, and the
    // request reaches the receiver as it is.
    candy(1, 2)->moveCandy(top, top + engine::Vec3(0, 30, 0));
    EXPECT_EQ(receiver->calls, Lines{"candySwapCallBack 1x2 0x2"});
}

TEST_F(CandyTest, TouchesOnACandyMakeTheSameRequestAsASwipe) {
    const engine::Vec2 half = world.windowSize() / 2.0f;
    auto touch = [&](engine::TouchType type, const engine::Vec3& pixel) {
        engine::TouchPoint p;
        p.type = type;
        p.position = engine::Vec2(pixel.x, pixel.y) / half;
        screen->OnTouch(engine::TouchInfo{{p}});
    };
    const engine::Vec3 centre = cellPoint(3, 3);
    touch(engine::TouchType::Press, centre);
    touch(engine::TouchType::Move, centre + engine::Vec3(5, 0, 0));
    EXPECT_TRUE(receiver->calls.empty());
    // 30 pixels to the right passes the threshold and asks for 3x4. The next move, 60 up, would
    // ask for 2x3 if the press still held, so the single expected line shows that the first
    // request ended it.
    touch(engine::TouchType::Move, centre + engine::Vec3(30, 0, 0));
    touch(engine::TouchType::Move, centre + engine::Vec3(0, 60, 0));
    touch(engine::TouchType::Release, centre);
    EXPECT_EQ(receiver->calls, Lines{"candySwapCallBack 3x3 3x4"});
    // A hidden candy takes no touch.
    receiver->calls.clear();
    candy(4, 4)->hide();
    touch(engine::TouchType::Press, cellPoint(4, 4));
    touch(engine::TouchType::Move, cellPoint(4, 4) + engine::Vec3(0, -30, 0));
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(CandyTest, ASwapExchangesTheCellsAtOnceAndBothGlidesArriveTogether) {
    auto left = candy(3, 4), right = candy(3, 5);
    // The grid slots change hands before the glide starts, so getCandy already gives the widget in
    // its new cell while its position is still on the way. In each report the first cell is where
    // that widget arrives, followed by the two cells of the swap.
    screen->swapCandy(makePos(3, 4), makePos(3, 5));
    EXPECT_EQ(candy(3, 5), left);
    EXPECT_EQ(candy(3, 4), right);
    EXPECT_EQ(left->column, 5);
    EXPECT_TRUE(screen->busy());
    // 77 pixels at 422 a second: eleven frames.
    EXPECT_EQ(frames(12),
              (Lines{"11: swapCandyDidFinish 3x4 3x4 3x5", "11: swapCandyDidFinish 3x5 3x4 3x5"}));
    EXPECT_EQ(left->position, cellPoint(3, 5));
    EXPECT_EQ(left->candylayer->_pos, cellPoint(3, 5));
    EXPECT_FALSE(screen->busy());
}

TEST_F(CandyTest, ASwapWithACellWithoutWidgetReportsThatArrivalAtOnce) {
    auto moving = candy(1, 1);
    // Row 0 has no widget. Nothing can glide into 1x1, so the arrival there is reported within the
    // call itself, while the widget heading for 0x1 still takes its eleven frames. Two reports
    // come as in an ordinary swap, so a caller that counts arrivals is not left waiting.
    screen->swapCandy(makePos(1, 1), makePos(0, 1));
    EXPECT_EQ(receiver->calls, Lines{"swapCandyDidFinish 1x1 1x1 0x1"});
    EXPECT_EQ(candy(0, 1), moving);
    EXPECT_EQ(candy(1, 1), nullptr);
    EXPECT_EQ(frames(12), Lines{"11: swapCandyDidFinish 0x1 1x1 0x1"});
}

TEST_F(CandyTest, ATurnMovesTheFourWidgetsOneStepAndReportsFourArrivals) {
    auto a = candy(2, 2), b = candy(2, 3), c = candy(3, 3), d = candy(3, 2);
    // The position names the upper left cell of a 2 by 2 block. Clockwise means 2x2 to 2x3 to 3x3
    // to 3x2 and back to 2x2.
    screen->turntableAni(makePos(2, 2), gc::turntabletype::CLOCKWISE);
    EXPECT_EQ(candy(2, 3), a);
    EXPECT_EQ(candy(3, 3), b);
    EXPECT_EQ(candy(3, 2), c);
    EXPECT_EQ(candy(2, 2), d);
    EXPECT_EQ(frames(12).size(), 4u);
    screen->turntableAni(makePos(2, 2), gc::turntabletype::CLOCKWISE + 1);
    EXPECT_EQ(candy(2, 2), a);
    EXPECT_EQ(candy(3, 2), d);
}

TEST_F(CandyTest, AColumnFallKeepsItsWidgetsAndTheSpareStack) {
    auto w1 = candy(1, 2), w2 = candy(2, 2), w3 = candy(3, 2), exploded = candy(4, 2);
    screen->showCandyBomb(bombs({bomb(4, 2, bt::NORMAL)}));
    EXPECT_EQ(playing(4, 2), "bomb_nor_2");
    EXPECT_EQ(frames(60), Lines{"60: candyBombDidFinish 4x2"});
    EXPECT_FALSE(exploded->isShown());
    const size_t spares = screen->candies().spareCount();
    // Falls are started from the bottom row up, so each one vacates the cell into which the next
    // one drops. The last comes from row 0, above the board, and brings no widget of its own; the
    // one that exploded at 4x2 serves again.
    screen->startDropCandyTrace(legs({{{3, 2}, {4, 2}}}), makePos(3, 2), makePos(4, 2), 2, sp::NORMAL);
    screen->startDropCandyTrace(legs({{{2, 2}, {3, 2}}}), makePos(2, 2), makePos(3, 2), 2, sp::NORMAL);
    screen->startDropCandyTrace(legs({{{1, 2}, {2, 2}}}), makePos(1, 2), makePos(2, 2), 2, sp::NORMAL);
    screen->startDropCandyTrace(legs({{{0, 2}, {1, 2}}}), makePos(0, 2), makePos(1, 2), 5, sp::NORMAL);
    EXPECT_EQ(candy(4, 2), w3);
    EXPECT_EQ(candy(3, 2), w2);
    EXPECT_EQ(candy(2, 2), w1);
    EXPECT_EQ(candy(1, 2), exploded);
    EXPECT_TRUE(exploded->isShown());
    EXPECT_EQ(exploded->candytype, 5);
    EXPECT_EQ(exploded->position, cellPoint(0, 2));
    EXPECT_EQ(screen->candies().spareCount(), spares);
    // One row at 1520 a second takes four frames, then the bounce plays.
    frames(4);
    EXPECT_EQ(playing(4, 2), "drop_nor_recover_2");
    // The bounce lasts 60 frames from here. Reports within a frame come from the top row down, the
    // reverse of the order in which the falls were started.
    EXPECT_EQ(frames(60), (Lines{"60: dropCandyDidFinish 0x2 1x2", "60: dropCandyDidFinish 1x2 2x2",
                                 "60: dropCandyDidFinish 2x2 3x2", "60: dropCandyDidFinish 3x2 4x2"}));
}

TEST_F(CandyTest, MergedLegsFallAsOneAtOneSpeed) {
    const std::vector<CandyTrace> straight = {{cellPoint(1, 3), cellPoint(2, 3)},
                                              {cellPoint(2, 3), cellPoint(3, 3)},
                                              {cellPoint(3, 3), cellPoint(4, 3)}};
    // Legs that continue in a straight line become one, here from row 1 to row 4. The bent path
    // keeps three, since its middle leg changes column and so differs in direction from both its
    // neighbours.
    EXPECT_EQ(Candy::mergeTrace(straight).size(), 1u);
    const std::vector<CandyTrace> bent = {{cellPoint(0, 3), cellPoint(2, 3)},
                                          {cellPoint(2, 3), cellPoint(3, 4)},
                                          {cellPoint(3, 4), cellPoint(5, 4)}};
    EXPECT_EQ(Candy::mergeTrace(bent).size(), 3u);
    // Three rows: 231 pixels at 1520 a second, ten frames.
    screen->startDropCandyTrace(legs({{{1, 3}, {2, 3}}, {{2, 3}, {3, 3}}, {{3, 3}, {4, 3}}}), makePos(1, 3),
                                makePos(4, 3), 3, sp::NORMAL);
    auto falling = candy(4, 3);
    // Nine frames at 1520 pixels a second cover 228 of the 231 pixels, so the candy is still
    // falling; the tenth reaches the cell and starts the bounce.
    frames(9);
    EXPECT_EQ(falling->stage, candystage::CANDY_DROPING);
    frames(1);
    EXPECT_EQ(falling->position, cellPoint(4, 3));
    EXPECT_EQ(falling->ani, candyani::CANDY_ANI_DROPEND);
}

TEST_F(CandyTest, ACandyFallingInFromAboveTheBoardShowsItsLookOnTheWidgetOfItsCell) {
    namespace layers = UIGlobal::layer_num;
    struct Case {
        int64_t type, spec;
        const char* look;  // empty: hidden
        int layer;
        bool staticAni;
    };
    // Column c takes case c - 1; column 6's widget is still exploding when the fall starts.
    const std::vector<Case> cases = {
        {2, sp::NORMAL, "static_nor_2", layers::L_N_CANDY, false},
        {3, sp::HORIZONTAL_STRIPE, "static_hor_3", layers::L_N_CANDY_SPE_BOMB, true},
        {4, sp::PACKING, "static_pkg_4", layers::L_N_CANDY_SPE_BOMB, true},
        {0, sp::RAY, "static_ray", layers::L_N_CANDY_SPE_BOMB, true},
        {12, sp::NORMAL, "static_nor_12", layers::L_N_CANDY, false},
        {5, sp::VERTICAL_STRIPE, "static_ver_5", layers::L_N_CANDY_SPE_BOMB, true},
    };
    // Leaves an explosion running at 1x6, so the last case falls onto a widget that still owes a
    // report. The fall makes it report at once, which is the single line checked after the loop.
    screen->showCandyBomb(bombs({bomb(1, 6, bt::NORMAL)}));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        const int64_t c = static_cast<int64_t>(i) + 1;
        CandyPtr w = candy(1, c);
        screen->startDropCandyTrace(legs({{{0, c}, {1, c}}}), makePos(0, c), makePos(1, c), k.type, k.spec);
        EXPECT_EQ(candy(1, c), w) << c;
        EXPECT_EQ(w->candytype, k.type) << c;
        EXPECT_EQ(w->specType, k.spec) << c;
        EXPECT_EQ(w->stage, candystage::CANDY_DROPING) << c;
        EXPECT_EQ(playing(1, c), k.look) << c;
        EXPECT_TRUE(w->isShown()) << c;
        EXPECT_EQ(w->getLayer(), static_cast<double>(k.layer)) << c;
        EXPECT_EQ(w->showStaticAni, k.staticAni) << c;
    }
    EXPECT_EQ(receiver->calls, Lines{"candyBombDidFinish 1x6"});
    // An empty candy has no look: its widget stays hidden and lands at once.
    screen->startDropCandyTrace(legs({{{0, 1}, {1, 1}}}), makePos(0, 1), makePos(1, 1), 0, sp::NORMAL);
    EXPECT_FALSE(candy(1, 1)->isShown());
}

TEST_F(CandyTest, ExplosionsPlayTheirPartsAndReportTheirEvents) {
    // Chained and on a striped widget, this row bomb plays a lead-in animation first. Its reports
    // come one animation later than those of the unchained row bomb at 2x2: frames 60, 120 and 180
    // against 0, 60 and 120.
    auto chained = bomb(5, 5, bt::HOR);
    chained->bombReason = gc::BombReason::CHAIN_BOMB;
    screen->setCandyNormalByPosList(nullptr);
    candy(5, 5)->setCandyType(5, sp::HORIZONTAL_STRIPE);
    auto list = bombs({bomb(1, 1, bt::NORMAL), bomb(2, 2, bt::HOR), bomb(3, 3, bt::RAY),
                       bomb(4, 4, bt::PKG, gc::BombEndType::SHOW), chained});
    candy(3, 3)->setCandyType(0, sp::RAY);
    candy(4, 4)->setCandyType(4, sp::PACKING);
    screen->showCandyBomb(list);
    // Only the bombs that start without a lead-in report their first part inside the call. The
    // colour bomb at 3x3 and the chained one at 5x5 report theirs when the lead-in ends, at frame
    // 60; the normal candy at 1x1 sends nothing but its finish.
    EXPECT_EQ(receiver->calls, (Lines{"showCandyShowFinishPart1 2x2", "showCandyShowFinishPart1 4x4"}));
    EXPECT_EQ(playing(2, 2), "bomb_hor_row_2");
    EXPECT_EQ(playing(3, 3), "bomb_spe_nor_pre_1");
    EXPECT_EQ(playing(4, 4), "bomb_pkg_4");
    EXPECT_EQ(playing(5, 5), "bomb_spe_hor_pre_5");
    EXPECT_EQ(candy(2, 2)->getLayer(), double{UIGlobal::layer_num::L_N_CANDY_SPE_BOMB});
    Lines lines = frames(180);
    EXPECT_EQ(lines, (Lines{"60: candyBombDidFinish 1x1", "60: showCandyShowFinishPart2 2x2",
                            "60: showCandyShowFinishPart1 3x3", "60: showCandyShowFinishPart2 4x4",
                            "60: showCandyShowFinishPart1 5x5", "60: showRayShowFinish 3x3",
                            "120: candyBombDidFinish 2x2", "120: showCandyShowFinishPart2 3x3",
                            "120: candyBombDidFinish 4x4", "120: showCandyShowFinishPart2 5x5",
                            "180: candyBombDidFinish 5x5"}));
    // The colour bomb's widget is hidden although no candyBombDidFinish came for 3x3 in these 180
    // frames. The packed candy was blown with SHOW: it reports its finish, yet stays visible and
    // keeps its record.
    EXPECT_FALSE(candy(3, 3)->isShown());
    EXPECT_TRUE(candy(4, 4)->isShown());
    EXPECT_EQ(candy(4, 4)->bombInfo->bombType, bt::PKG);
}

TEST_F(CandyTest, AnExplosionReportsTheBirthItCutsShortButReplacesAnExplosionUnreported) {
    // Starts a birth that is still playing when the explosion takes the widget. The birth's report
    // goes out inside that call, so nobody waits for it in vain.
    screen->showSpecialCandy(makePos(2, 3), 3, sp::VERTICAL_STRIPE);
    EXPECT_EQ(playing(2, 3), "show_ver_3");
    screen->showCandyBomb(bombs({bomb(2, 3, bt::NORMAL)}));
    EXPECT_EQ(receiver->calls, Lines{"specCandyShowFinish 2x3"});
    receiver->calls.clear();
    // A cell blown again while its explosion plays (a colour bomb's ray landing on a cell that a
    // special's blast has just set off) ends once, with the new record.
    screen->showCandyBomb(bombs({bomb(2, 3, bt::VER)}));
    EXPECT_EQ(receiver->calls, Lines{"showCandyShowFinishPart1 2x3"});
    EXPECT_EQ(frames(180), (Lines{"60: showCandyShowFinishPart2 2x3", "120: candyBombDidFinish 2x3"}));
}

TEST(HeadlessCandyTest, AnExplosionReplacesOneStillPlayingUnreportedButNotAColourBombsCharge) {
    // This test uses no fixture, so it resets the shared constants itself, here for its own sake
    // and at the end for whichever test runs next.
    resetBaseConstants();
    auto screen = std::make_shared<HeadlessScreen>();
    auto receiver = std::make_shared<RecordingReceiver>();
    screen->setCallBack(receiver);
    auto candies = std::make_shared<BeanGrid<BeanCandyInfo>>();
    (*candies)[1][1] = std::make_shared<BeanCandyInfo>(2, sp::NORMAL, 1, 1);
    (*candies)[1][2] = std::make_shared<BeanCandyInfo>(0, sp::RAY, 1, 2);
    screen->initBoard(nullptr, 1, 2, gc::vstype::GAME_VS_LOCAL);
    screen->initCandy(candies);
    auto one = [](int64_t r, int64_t c, int64_t type) {
        auto list = std::make_shared<BombList>();
        (*list)[std::to_string(r) + "x" + std::to_string(c)] =
            std::make_shared<BeanBombInfo>(makePos(r, c), type);
        return list;
    };
    screen->showCandyBomb(one(1, 1, bt::NORMAL));
    screen->showCandyBomb(one(1, 2, bt::RAY));
    // Both cells are blown a second time before any frame has run. At 1x1 the second record
    // replaces the first, so one finish comes for two calls. At 1x2 the charge of the colour bomb
    // still owes showRayShowFinish, and that is reported besides the finish of the explosion that
    // replaced it.
    screen->showCandyBomb(one(1, 1, bt::NORMAL));
    screen->showCandyBomb(one(1, 2, bt::NORMAL));
    for (int i = 0; i < 3; ++i) screen->OnUpdate(1.0 / 60);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"showRayShowFinish 1x2", "candyBombDidFinish 1x1",
                                                         "candyBombDidFinish 1x2"}));
    resetBaseConstants();
}

TEST_F(CandyTest, TheRowAndColumnBombsHoldTheirCallbackAndStartNothing) {
    struct Case {
        void (Candy::*start)(std::function<void(const BeanBombInfoPtr&)>);
        int64_t row, column;
    };
    for (Case c : {Case{&Candy::showCandyRowBomb, 3, 3}, Case{&Candy::showCandyColumnBomb, 4, 4}}) {
        CandyPtr w = candy(c.row, c.column);
        const std::string look = playing(c.row, c.column);
        const int stage = w->stage;
        int calls = 0;
        ((*w).*c.start)([&](const BeanBombInfoPtr& b) {
            ++calls;
            EXPECT_EQ(b, nullptr);
        });
        // The call marks the animation kind and stores the callback: stage and look stay as they
        // were, yet busy() turns true.
        EXPECT_EQ(w->ani, candyani::CANDY_ANI_BOMO);
        EXPECT_EQ(w->stage, stage);
        EXPECT_EQ(playing(c.row, c.column), look);
        EXPECT_TRUE(w->busy());
        frames(120);
        EXPECT_EQ(calls, 0);
        // An explosion that takes the widget reports the held callback as ended first.
        screen->showCandyBomb(bombs({bomb(c.row, c.column, bt::NORMAL)}));
        // Taking the widget over calls the stored function once, with a null record, so a callback
        // passed here must accept null.
        EXPECT_EQ(calls, 1);
        frames(60);
    }
}

TEST_F(CandyTest, CellsWithoutWidgetsReportExplosionsAndBirthsAtOnce) {
    // Row 0 has no widget and row -1 is not on the board at all. Either way the report comes
    // inside the call, since there is no animation whose end could send it later.
    screen->showCandyBomb(bombs({bomb(0, 3, bt::NORMAL)}));
    screen->showSpecialCandy(makePos(-1, 3), 2, sp::PACKING);
    EXPECT_EQ(receiver->calls, (Lines{"candyBombDidFinish 0x3", "specCandyShowFinish -1x3"}));
}

TEST_F(CandyTest, LooksByKind) {
    CandyPtr w = candy(1, 1);
    w->setCandyType(3, sp::HORIZONTAL_STRIPE);
    EXPECT_EQ(playing(1, 1), "static_hor_3");
    EXPECT_EQ(w->getLayer(), double{UIGlobal::layer_num::L_N_CANDY_SPE_BOMB});
    EXPECT_TRUE(w->showStaticAni);
    w->setCandyType(0, sp::RAY);
    EXPECT_EQ(playing(1, 1), "static_ray");
    // Type 0 has a look with the RAY kind, but with NORMAL it is an empty candy and the widget
    // hides.
    w->setCandyType(0, sp::NORMAL);
    EXPECT_FALSE(w->isShown());
    screen->showMoveTip(0, makePos(1, 2));
    EXPECT_EQ(playing(1, 2), "tip_nor_2");
    screen->showMoveTip(1, makePos(1, 3));
    EXPECT_EQ(playing(1, 3), "random_nor_3");
    screen->setCandyNormalByPosList(std::make_shared<PosList>(PosList{makePos(1, 2)}));
    EXPECT_EQ(playing(1, 2), "static_nor_2");
    EXPECT_FALSE(screen->busy());
}

TEST_F(CandyTest, AReshuffleFlipPlaysBothHalvesThenReports) {
    // Arguments are row, column, old type and new type. The first half plays the old type and the
    // second the new one; the end of the first half sends nothing.
    screen->showNewCandy(2, 2, 2, 5);
    EXPECT_EQ(playing(2, 2), "reset_nor_2");
    EXPECT_TRUE(frames(60).empty());
    EXPECT_EQ(playing(2, 2), "reset_nor_5_5");
    EXPECT_EQ(frames(60), Lines{"60: newCandyCreateFinish 2x2"});
    EXPECT_EQ(candy(2, 2)->candytype, 5);
}

TEST(CandyCompletionTest, ReportedOnceDroppedUnreportedAndTakenOverWithWhatItsReportHolds) {
    using Lines = std::vector<std::string>;
    CandyCompletion c;
    Lines reports;
    // report() runs a held function once and forgets it, so the second call does nothing; drop()
    // forgets it without running it.
    c.hold([&] { reports.push_back("glide"); });
    c.report();
    c.report();
    EXPECT_EQ(reports, Lines{"glide"});
    c.hold([&] { reports.push_back("dropped"); });
    c.drop();
    c.report();
    EXPECT_EQ(reports, Lines{"glide"});
    // A fall cut short: its report holds the bounce's, whose report holds a further one.
    reports.clear();
    int cuts = 0;
    // Each report holds the next one while it runs, so a completion must accept a new function
    // from inside the one it is calling.
    c.hold([&] {
        reports.push_back("fall");
        c.hold([&] {
            reports.push_back("bounce");
            c.hold([&] { reports.push_back("beyond the rounds"); });
        });
    });
    // Two rounds: the first cuts and reports "fall", which holds "bounce"; the second cuts and
    // reports "bounce", which holds a third. The limit is then reached and the third is dropped,
    // not run, so a report that keeps holding new ones cannot go on for ever.
    c.takeOver([&] { ++cuts; }, 2);
    EXPECT_EQ(reports, (Lines{"fall", "bounce"}));
    EXPECT_EQ(cuts, 2);
    EXPECT_FALSE(c.pending());
}

TEST_F(CandyTest, AResetDropsWhatIsUnderWayWithoutReportingItAndTheNextGameStartsClean) {
    struct Case {
        const char* what;
        std::function<void()> start;
        // Chosen to land inside the named phase: a glide takes 11 frames, so 5 is midway; a
        // one-row fall takes 4, so 2 is in the fall and 10 in the bounce; 70 is past the first
        // 60-frame animation and in the second.
        int framesBefore;
    };
    const std::vector<Case> cases = {
        {"swap glide", [&] { screen->swapCandy(makePos(3, 4), makePos(3, 5)); }, 5},
        {"fall",
         [&] {
             screen->startDropCandyTrace(legs({{{1, 3}, {2, 3}}}), makePos(1, 3), makePos(2, 3), 3,
                                         sp::NORMAL);
         },
         2},
        {"bounce",
         [&] {
             screen->startDropCandyTrace(legs({{{1, 3}, {2, 3}}}), makePos(1, 3), makePos(2, 3), 3,
                                         sp::NORMAL);
         },
         10},
        {"explosion in three parts", [&] { screen->showCandyBomb(bombs({bomb(2, 2, bt::HOR)})); }, 70},
        {"packed candy between its explosions",
         [&] {
             candy(4, 4)->setCandyType(4, sp::PACKING);
             screen->showCandyBomb(bombs({bomb(4, 4, bt::PKG, gc::BombEndType::SHOW)}));
         },
         30},
        {"birth", [&] { screen->showSpecialCandy(makePos(2, 3), 3, sp::VERTICAL_STRIPE); }, 30},
        {"reshuffle flip", [&] { screen->showNewCandy(2, 2, 2, 5); }, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        frames(c.framesBefore);
        receiver->calls.clear();
        screen->reset();
        EXPECT_FALSE(screen->busy());
        // 240 frames outlast the longest sequence here, so a report that survived the reset would
        // show up.
        EXPECT_TRUE(frames(240).empty());
        newGame();
        EXPECT_TRUE(frames(240).empty());
        for (int64_t r = 1; r <= 6; ++r)
            for (int64_t col = 1; col <= 6; ++col) {
                CandyPtr w = candy(r, col);
                ASSERT_NE(w, nullptr) << r << "x" << col;
                EXPECT_EQ(playing(r, col), "static_nor_" + std::to_string(col)) << r << "x" << col;
                EXPECT_TRUE(w->isShown()) << r << "x" << col;
                EXPECT_EQ(w->stage, candystage::CANDY_IDLE) << r << "x" << col;
                EXPECT_EQ(w->ani, candyani::CANDY_ANI_UNDEFINED) << r << "x" << col;
                EXPECT_EQ(w->bombInfo, nullptr) << r << "x" << col;
            }
        // The next operation on the same widgets reports its own end and nothing else.
        screen->swapCandy(makePos(2, 2), makePos(2, 3));
        screen->showCandyBomb(bombs({bomb(4, 4, bt::NORMAL)}));
        EXPECT_TRUE(receiver->calls.empty());
        EXPECT_EQ(frames(60), (Lines{"11: swapCandyDidFinish 2x2 2x2 2x3",
                                     "11: swapCandyDidFinish 2x3 2x2 2x3", "60: candyBombDidFinish 4x4"}));
        screen->reset();
        newGame();
    }
}

TEST_F(CandyTest, AHintHighlightOrStillLookOnACandyUnderWayLeavesItsEndAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> start;
        int framesBefore;
        // The cell under which the widget is registered once the operation has started: 3x5 for
        // the swap and 2x3 for the falls, where they end and not where they began.
        int64_t row, column;
    };
    // Returns a starter for a fall onto 2x3. spec is captured by value because the starter runs
    // after fallInto has returned, when a reference to its parameter would dangle.
    const auto fallInto = [&](int64_t spec) {
        return [&, spec] {
            candy(1, 3)->setCandyType(3, spec);
            screen->startDropCandyTrace(legs({{{1, 3}, {2, 3}}}), makePos(1, 3), makePos(2, 3), 3, spec);
        };
    };
    const std::vector<Case> cases = {
        {"swap glide", [&] { screen->swapCandy(makePos(3, 4), makePos(3, 5)); }, 5, 3, 5},
        {"fall", fallInto(sp::NORMAL), 2, 2, 3},
        {"bounce", fallInto(sp::NORMAL), 10, 2, 3},
        {"fall of a stripe", fallInto(sp::HORIZONTAL_STRIPE), 2, 2, 3},
        {"bounce of a stripe", fallInto(sp::HORIZONTAL_STRIPE), 10, 2, 3},
        {"explosion in three parts", [&] { screen->showCandyBomb(bombs({bomb(2, 2, bt::HOR)})); }, 70, 2, 2},
        {"birth", [&] { screen->showSpecialCandy(makePos(2, 3), 3, sp::VERTICAL_STRIPE); }, 30, 2, 3},
        {"reshuffle flip", [&] { screen->showNewCandy(2, 2, 2, 5); }, 70, 2, 2},
    };
    const std::vector<std::pair<const char*, std::function<void(int64_t, int64_t)>>> looks = {
        {"hint", [&](int64_t r, int64_t c) { screen->showMoveTip(0, makePos(r, c)); }},
        {"idle highlight", [&](int64_t r, int64_t c) { screen->showMoveTip(1, makePos(r, c)); }},
        {"still look",
         [&](int64_t r, int64_t c) {
             screen->setCandyNormalByPosList(std::make_shared<PosList>(PosList{makePos(r, c)}));
         }},
    };
    for (const auto& c : cases) {
        // What the operation reports without any look in between.
        c.start();
        frames(c.framesBefore);
        // The reference run. Frame numbers count from the moment at which the look will be
        // applied: the swap, 5 frames into its 11, reports at frame 6.
        const Lines alone = frames(400);
        // An empty reference would match a run whose report was lost, so stop here if nothing
        // came.
        ASSERT_FALSE(alone.empty()) << c.what;
        screen->reset();
        newGame();
        for (const auto& [look, show] : looks) {
            SCOPED_TRACE(std::string(c.what) + ", " + look);
            c.start();
            frames(c.framesBefore);
            show(c.row, c.column);
            // The whole list must match, frame numbers included, so a look may neither lose,
            // repeat nor delay the end.
            EXPECT_EQ(frames(400), alone);
            EXPECT_FALSE(screen->busy());
            screen->reset();
            newGame();
        }
    }
}

// Candy art that has the looks of the colours but none of a candy type outside them.
class CandyArtTest : public CandyTest {
  protected:
    CandyArtTest() : CandyTest(candyArt()) {}
    // Static because it is called to build an argument for the base class, before the base is
    // constructed. Types 1 to 6 get four animations of 0.25 seconds, 15 frames each; stripes,
    // packed candies, births and type 99 have none.
    static engine::SkeletonAsset candyArt() {
        engine::SkeletonAsset a;
        for (int t = 1; t <= 6; ++t) {
            const std::string n = std::to_string(t);
            for (const std::string lead : {"static_nor_", "bomb_nor_", "drop_nor_recover_", "tip_nor_"})
                a.animations[lead + n] = 0.25;
        }
        return a;
    }
};

TEST_F(CandyArtTest, AnAnimationTheArtLacksEndsAtOnceSoItsReportIsNotLost) {
    CandyPtr odd = candy(1, 1);
    odd->setCandyType(99, sp::NORMAL);
    EXPECT_TRUE(odd->isShown());
    EXPECT_EQ(odd->stage, candystage::CANDY_IDLE);
    // Its still pose in the middle of a glide does not end the glide.
    screen->swapCandy(makePos(1, 1), makePos(1, 2));
    frames(3);
    screen->setCandyNormalByPosList(std::make_shared<PosList>(PosList{makePos(1, 2)}));
    EXPECT_EQ(candy(1, 2)->stage, candystage::CANDY_MOVEING);
    EXPECT_EQ(frames(12), (Lines{"8: swapCandyDidFinish 1x1 1x1 1x2", "8: swapCandyDidFinish 1x2 1x1 1x2"}));
    // A hint the art lacks loops on like any hint until the still look comes back, which (lacking too)
    // leaves the widget idle at once.
    screen->showMoveTip(0, makePos(1, 2));
    frames(5);
    EXPECT_EQ(candy(1, 2)->stage, candystage::CANDY_PLAY_ANI);
    screen->setCandyNormalByPosList(std::make_shared<PosList>(PosList{makePos(1, 2)}));
    frames(1);
    EXPECT_EQ(candy(1, 2)->stage, candystage::CANDY_IDLE);
    // A fall with its bounce and an explosion, none of which the art has, each end at once.
    screen->showCandyBomb(bombs({bomb(2, 2, bt::NORMAL)}));
    frames(15);
    receiver->calls.clear();
    screen->startDropCandyTrace(legs({{{1, 2}, {2, 2}}}), makePos(1, 2), makePos(2, 2), 99, sp::NORMAL);
    // Four frames of falling, then the missing bounce ends and reports on the fifth.
    EXPECT_EQ(frames(8), Lines{"5: dropCandyDidFinish 1x2 2x2"});
    screen->showCandyBomb(bombs({bomb(2, 2, bt::NORMAL)}));
    EXPECT_EQ(frames(2), Lines{"1: candyBombDidFinish 2x2"});
    EXPECT_FALSE(screen->busy());
}

}  // namespace
}  // namespace zarvoroot::testing
