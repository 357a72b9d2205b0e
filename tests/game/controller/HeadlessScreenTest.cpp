/*
 * Drives the headless screen through the interface the game logic uses and checks which callbacks
 * come back, in which order and on which frame. A call either answers during the call or leaves an
 * effect pending that later OnUpdate steps finish. The recording receiver keeps each callback as a
 * line of text, and boardText, candyAt and obstaclesAt show the state the screen keeps. The tests
 * therefore look at the receiver first and only then step frames, since stepping through the
 * helper starts a new record.
 */
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"

#include <gtest/gtest.h>

#include "RecordingReceiver.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;
using zarvoroot::testing::RecordingReceiver;
namespace gc = GameConstants;

namespace {

using Lines = std::vector<std::string>;

// Holds a screen connected to a recording receiver. The world is declared first, so it is built
// before the main object and the screen and destroyed after them.
class HeadlessScreenTest : public ::testing::Test {
  protected:
    HeadlessScreenTest() {
        resetBaseConstants();
        world.setHost(&host);
        // The fixture keeps its own shared pointer to the receiver, so the receiver lives as long
        // as the test does.
        screen->setCallBack(receiver);
    }
    // The constants are shared by the whole process, so they are put back for the next test.
    ~HeadlessScreenTest() override { resetBaseConstants(); }

    // Lays out a duel board of 3 by 3 with a plain candy of colour 1 on every cell.
    void layOut(int64_t vstype = gc::vstype::GAME_VS_ONLINE) {
        // Rows and columns count from 1 here, as they do in the positions of the callbacks.
        auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
        auto candies = std::make_shared<BeanGrid<BeanCandyInfo>>();
        for (int64_t r = 1; r <= 3; ++r)
            for (int64_t c = 1; c <= 3; ++c) {
                (*grid)[r][c] = std::make_shared<BeanSubBoard>(gc::gridtype::SOLID_DARK, r, c);
                (*candies)[r][c] = std::make_shared<BeanCandyInfo>(1, gc::SpecCandyType::NORMAL, r, c);
            }
        screen->initBoard(grid, 3, 3, vstype);
        screen->initCandy(candies);
    }
    // Steps frames and gives the callbacks raised meanwhile.
    Lines frames(int n) {
        // Callbacks raised before this point are dropped. A test that cares about what came during
        // the call itself must check the receiver before it steps frames.
        receiver->calls.clear();
        for (int i = 0; i < n; ++i) screen->OnUpdate(1.0 / 60);
        return receiver->calls;
    }
    static BombListPtr bombs(std::vector<BeanBombInfoPtr> list) {
        auto out = std::make_shared<BombList>();
        // The key is the cell, such as "2x1", so two records for the same cell would leave just
        // the later one.
        for (auto& b : list) (*out)[std::to_string(b->pos->row) + "x" + std::to_string(b->pos->column)] = b;
        return out;
    }
    // The end type decides whether the candy is gone after the blast: CLEAR removes the widget,
    // SHOW leaves it standing.
    static BeanBombInfoPtr bomb(int64_t r, int64_t c, int64_t type, int64_t end = gc::BombEndType::CLEAR) {
        auto b = std::make_shared<BeanBombInfo>(makePos(r, c), type);
        b->bombEndType = end;
        return b;
    }

    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<HeadlessScreen> screen = std::make_shared<HeadlessScreen>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
};

}  // namespace

TEST_F(HeadlessScreenTest, PublishesItselfAndFilesTheLogicTick) {
    EXPECT_EQ(g_game_interface, screen.get());
    EXPECT_EQ(g_board_interface, screen.get());
    // The logic tick reaches the receiver before any window has been created.
    main.OnTimeCallback();
    EXPECT_EQ(receiver->calls, Lines{"timerHandle 1"});
    screen->OnWindowCreated();
    // The second call shows that a repeated window event does not file another timer: the world
    // still holds one.
    screen->OnWindowCreated();
    EXPECT_TRUE(main.registeredToTimerSystem());
    EXPECT_EQ(world.timers().size(), 1u);
}

TEST_F(HeadlessScreenTest, ASwapAnswersOncePerCandyOnTheNextFrame) {
    layOut();
    screen->candyAt(1, 2);
    screen->swapCandy(makePos(1, 1), makePos(1, 2));
    // Nothing may be raised inside the call; the answers wait for the next update.
    EXPECT_TRUE(receiver->calls.empty());
    // Each line names the candy's own cell first and then the two swapped cells, so both answers
    // carry the same pair.
    EXPECT_EQ(frames(1), (Lines{"swapCandyDidFinish 1x2 1x1 1x2", "swapCandyDidFinish 1x1 1x1 1x2"}));
    EXPECT_FALSE(screen->busy());
    // A cell without a candy widget, or an absent position: ignored.
    screen->swapCandy(makePos(1, 1), makePos(1, 4));
    screen->swapCandy(nullptr, makePos(1, 1));
    EXPECT_TRUE(frames(2).empty());
}

// Runs one blast at the centre cell per table row and follows its three events. The first event is
// raised during the call unless a special candy is set off by a chain, which puts one more frame
// in front of it. A plain candy hit by a chain still answers at once.
TEST_F(HeadlessScreenTest, AnExplosionsFirstEventWaitsOnlyForAPartBeforeTheBlast) {
    namespace sp = gc::SpecCandyType;
    namespace bt = gc::BombType;
    struct Row {
        int64_t kind;
        int64_t bombType;
        int64_t bombTime;
        bool chained;
        // True when the first event is expected inside showCandyBomb, false when it is expected
        // one frame later.
        bool atOnce;
    };
    const Row rows[] = {
        {sp::NORMAL, bt::HOR, 1, false, true},
        {sp::NORMAL, bt::VER, 1, true, true},
        {sp::HORIZONTAL_STRIPE, bt::HOR, 1, false, true},
        {sp::VERTICAL_STRIPE, bt::VER, 1, true, false},
        {sp::PACKING, bt::PKG, 1, false, true},
        {sp::PACKING, bt::PKG, 1, true, false},
        {sp::PACKING, bt::PKG_END, 2, false, true},
        {sp::PACKING, bt::PKG_END, 2, true, false},
    };
    for (const Row& row : rows) {
        layOut();
        auto one = std::make_shared<BeanGrid<BeanCandyInfo>>();
        (*one)[2][2] = std::make_shared<BeanCandyInfo>(3, row.kind, 2, 2);
        // Laying candies again replaces the cells listed and keeps the others, so just the centre
        // changes its kind.
        screen->initCandy(one);
        // The first blast of a packed candy leaves it on the board for its second one, so it ends
        // shown, while the other rows end cleared.
        auto b = bomb(2, 2, row.bombType,
                      row.bombType == bt::PKG ? gc::BombEndType::SHOW : gc::BombEndType::CLEAR);
        b->bombTime = row.bombTime;
        // Without this line the record keeps the reason it was built with, which is the unchained
        // case of the table.
        if (row.chained) b->bombReason = gc::BombReason::CHAIN_BOMB;
        receiver->calls.clear();
        screen->showCandyBomb(bombs({b}));
        const std::string at = "kind " + std::to_string(row.kind) + " bomb " + std::to_string(row.bombType) +
                               (row.chained ? " chained" : "");
        // Both branches give the same three events one step apart. At once means call, frame 1,
        // frame 2; otherwise they fall on frames 1, 2 and 3. The last event is therefore checked
        // once, after the branches.
        if (row.atOnce) {
            EXPECT_EQ(receiver->calls, Lines{"showCandyShowFinishPart1 2x2"}) << at;
            EXPECT_EQ(frames(1), Lines{"showCandyShowFinishPart2 2x2"}) << at;
        } else {
            EXPECT_TRUE(receiver->calls.empty()) << at;
            EXPECT_EQ(frames(1), Lines{"showCandyShowFinishPart1 2x2"}) << at;
            EXPECT_EQ(frames(1), Lines{"showCandyShowFinishPart2 2x2"}) << at;
        }
        EXPECT_EQ(frames(1), Lines{"candyBombDidFinish 2x2"}) << at;
        // After the last event no effect may be left pending, or it would leak into the next table
        // row.
        EXPECT_FALSE(screen->busy()) << at;
    }
}

TEST_F(HeadlessScreenTest, BombsEndByTheirKind) {
    layOut();
    auto plain = bomb(1, 1, gc::BombType::NORMAL);
    auto stripe = bomb(2, 2, gc::BombType::HOR, gc::BombEndType::SHOW);
    auto ray = bomb(3, 3, gc::BombType::RAY);
    // Column 9 lies outside the board of three columns, so this record has no widget to animate.
    auto missing = bomb(3, 9, gc::BombType::NORMAL);
    screen->showCandyBomb(bombs({plain, stripe, ray, missing}));
    // The record whose cell has no widget is answered during the call, and so is the first event of the
    // plain candies' line and colour blasts, which have no part before the blast.
    EXPECT_EQ(receiver->calls, (Lines{"showCandyShowFinishPart1 2x2", "showCandyShowFinishPart1 3x3",
                                      "candyBombDidFinish 3x9"}));
    // The plain bomb is over after one frame. The line and colour blasts reach their second part
    // on that same frame, and the colour blast adds its own finishing event.
    EXPECT_EQ(frames(1), (Lines{"candyBombDidFinish 1x1", "showCandyShowFinishPart2 2x2",
                                "showCandyShowFinishPart2 3x3", "showRayShowFinish 3x3"}));
    EXPECT_EQ(screen->candyAt(1, 1), nullptr);  // cleared
    // The colour blast has reported its end but its widget is still there; it goes on the
    // following frame.
    EXPECT_NE(screen->candyAt(3, 3), nullptr);
    // The colour blast ends cleared, unreported.
    EXPECT_EQ(frames(1), Lines{"candyBombDidFinish 2x2"});
    EXPECT_NE(screen->candyAt(2, 2), nullptr);  // shown, not cleared
    EXPECT_EQ(screen->candyAt(3, 3), nullptr);
    EXPECT_FALSE(screen->busy());
    // An absent list is accepted and leaves nothing pending.
    screen->showCandyBomb(nullptr);
    EXPECT_TRUE(frames(1).empty());
}

// A widget carries one effect at a time. Starting a second one ends the first during the call, so
// its report is not lost and comes before that of the newcomer.
TEST_F(HeadlessScreenTest, BirthsAndBombsOnOneWidgetReportTheEarlierOneFirst) {
    layOut();
    screen->showSpecialCandy(makePos(2, 1), 1, gc::SpecCandyType::PACKING);
    screen->showCandyBomb(bombs({bomb(2, 1, gc::BombType::NORMAL)}));
    EXPECT_EQ(receiver->calls, Lines{"specCandyShowFinish 2x1"});
    // Two frames give just the bomb's report, as the birth was already answered above.
    EXPECT_EQ(frames(2), Lines{"candyBombDidFinish 2x1"});

    receiver->calls.clear();
    screen->showCandyBomb(bombs({bomb(3, 1, gc::BombType::NORMAL)}));
    screen->showSpecialCandy(makePos(3, 1), 1, gc::SpecCandyType::VERTICAL_STRIPE);
    EXPECT_EQ(receiver->calls, Lines{"candyBombDidFinish 3x1"});
    // The widget takes its new kind as soon as the birth starts, one step before the birth is
    // reported.
    EXPECT_EQ(screen->candyAt(3, 1)->subtype, gc::SpecCandyType::VERTICAL_STRIPE);
    EXPECT_EQ(frames(2), Lines{"specCandyShowFinish 3x1"});

    // No widget: at once.
    receiver->calls.clear();
    screen->showSpecialCandy(makePos(5, 5), 1, gc::SpecCandyType::PACKING);
    EXPECT_EQ(receiver->calls, Lines{"specCandyShowFinish 5x5"});
}

TEST_F(HeadlessScreenTest, ADropMovesTheWidgetAndMakesOneForANewCandy) {
    layOut();
    // Builds a trace with a single leg from the first cell to the second.
    auto legs = [](int64_t r1, int64_t c1, int64_t r2, int64_t c2) {
        return std::make_shared<BeanTraceList>(BeanTraceList{{makePos(r1, c1), makePos(r2, c2)}});
    };
    // The bomb and the frame after it empty cell (3,2), which makes room for the first drop.
    screen->showCandyBomb(bombs({bomb(3, 2, gc::BombType::NORMAL)}));
    frames(1);
    screen->startDropCandyTrace(legs(2, 2, 3, 2), makePos(2, 2), makePos(3, 2), 1, 1);
    // Row 0 lies above the board and has no widget, so this drop makes a new candy of colour 4 and
    // kind 3. It lands on the cell the first drop has just left.
    screen->startDropCandyTrace(legs(0, 2, 2, 2), makePos(0, 2), makePos(2, 2), 4, 3);
    // A trace without legs is ignored: it raises no callback, and the cells (1,1) and (3,3) keep
    // their candies.
    screen->startDropCandyTrace(std::make_shared<BeanTraceList>(), makePos(1, 1), makePos(3, 3), 1, 1);
    EXPECT_EQ(frames(1), (Lines{"dropCandyDidFinish 2x2 3x2", "dropCandyDidFinish 0x2 2x2"}));
    ASSERT_NE(screen->candyAt(2, 2), nullptr);
    EXPECT_EQ(screen->candyAt(2, 2)->type, 4);
    EXPECT_EQ(screen->candyAt(2, 2)->subtype, 3);
    // In the middle of the second line, "4v" is the new candy: colour 4 with the mark of a
    // vertical stripe.
    EXPECT_EQ(screen->boardText(), "1 1 1\n1 4v 1\n1 1 1\n");
}

TEST_F(HeadlessScreenTest, ObstaclesBreakLayerByLayerUpToTheFirstCellWithout) {
    layOut();
    auto stacks = std::make_shared<BeanGrid<BeanGridBarrierInfo>>();
    auto ice = std::make_shared<BeanGridBarrierInfo>(1, 1);
    ice->addBarrier(gc::BarrierType::ICE_2);
    (*stacks)[1][1] = ice;
    auto rope = std::make_shared<BeanGridBarrierInfo>(2, 2);
    rope->addBarrier(gc::BarrierType::ROPE);
    (*stacks)[2][2] = rope;
    screen->initBarrier(stacks);
    // The text after the slash marks the obstacle on a cell: "I" for the double ice, "r" for the
    // rope.
    EXPECT_EQ(screen->boardText(), "1/I 1 1\n1 1/r 1\n1 1 1\n");

    auto layers = std::make_shared<BeanBarrierList>(BeanBarrierList{
        std::make_shared<BeanBarrierInfo>(1, 1, gc::BarrierType::ICE_2),
        std::make_shared<BeanBarrierInfo>(3, 3, gc::BarrierType::ICE_1),  // no obstacle here: the walk stops
        std::make_shared<BeanBarrierInfo>(2, 2, gc::BarrierType::ROPE)});
    screen->showBarrierBomb(layers);
    // One callback answers the whole list, even though the walk ended at its second record.
    EXPECT_EQ(frames(1), Lines{"barrierBombDidFinish 1x1 3"});
    // One hit takes one layer, so double ice turns into single ice and does not vanish.
    EXPECT_EQ(screen->obstaclesAt(1, 1), std::vector<int64_t>{gc::BarrierType::ICE_1});
    // The rope stands third in the list, behind the record that stops the walk, so it is
    // untouched.
    EXPECT_EQ(screen->obstaclesAt(2, 2), std::vector<int64_t>{gc::BarrierType::ROPE});
}

TEST_F(HeadlessScreenTest, AvatarsAreReportedDuringTheCallInDuelsOnly) {
    auto players = std::make_shared<BeanUserInfoList>();
    for (const char* uid : {"10001", "10002"}) {
        auto p = std::make_shared<BeanUserInfo>();
        p->uid = uid;
        players->push_back(p);
    }
    // A level game shows no avatars, so the same players raise nothing here.
    layOut(gc::vstype::GAME_VS_LOCAL);
    screen->showPlayers(players);
    EXPECT_TRUE(receiver->calls.empty());

    layOut(gc::vstype::GAME_VS_ONLINE);
    // An empty list raises no report either; the single report below belongs to the second call.
    screen->showPlayers(std::make_shared<BeanUserInfoList>());
    screen->showPlayers(players);
    EXPECT_EQ(receiver->calls, Lines{"didFinishInitAvatar 2"});
    ASSERT_EQ(screen->avatars().size(), 2u);
    EXPECT_EQ(screen->avatars()[0].uid, "10001");
    EXPECT_LT(screen->avatars()[0].x, 0);  // first on the left
    EXPECT_GT(screen->avatars()[1].x, 0);
    EXPECT_GT(screen->avatars()[0].w, 0);
}

TEST_F(HeadlessScreenTest, BannersClockAndGoalPanel) {
    layOut(gc::vstype::GAME_VS_LOCAL);
    screen->showBanner(gc::BannerType::GOOD);
    screen->showBanner(gc::BannerType::READY_GO);
    screen->showBanner(std::nullopt);
    // Of the three calls just the ready-go banner answers; a praise banner and an absent type stay
    // silent.
    EXPECT_EQ(frames(1), Lines{"readyGoDidFinish"});

    // Absent arguments mean "go on with the clock as it is", so without a time there is nothing to
    // start.
    screen->startCountDown(std::nullopt, std::nullopt);  // nothing set yet
    EXPECT_FALSE(screen->clock());
    // The second argument holds the clock: the time is shown but does not run yet.
    screen->startCountDown(120, true);
    EXPECT_EQ(screen->clock(), 120);
    EXPECT_FALSE(screen->clockRunning());
    screen->startCountDown(std::nullopt, std::nullopt);
    // Starting the held clock takes its first second off straight away, from 120 to 119.
    EXPECT_EQ(screen->clock(), 119);
    EXPECT_TRUE(screen->clockRunning());
    screen->changeTime(50);
    EXPECT_EQ(screen->clock(), 50);

    auto candies = std::make_shared<BeanCountMap>(BeanCountMap{{7, 3}});
    screen->showWinGameInfo(1, 20, 2000, candies, std::make_shared<BeanCountMap>(), nullptr,
                            GameViewGrassGoal{10, 2}, std::nullopt);
    // Colour 7 is a goal and takes the new count. Colour 8 is not, and the update must not create
    // a slot for it.
    screen->updateUserCollectInfo(std::make_shared<BeanCountMap>(BeanCountMap{{7, 1}, {8, 4}}));
    // The key is the pair of kind and type: kind 1 is a candy goal, kind 3 the grass goal with 2
    // already collected.
    EXPECT_EQ(screen->goalSlots().at({1, 7}).shown, 1);
    EXPECT_EQ(screen->goalSlots().at({3, 1}).shown, 2);
    EXPECT_FALSE(screen->goalSlots().count({1, 8}));
    // A flight to a slot lands after three stages.
    screen->showCollectInfo(1, 7, makePos(1, 1));
    EXPECT_TRUE(frames(2).empty());
    EXPECT_EQ(frames(1), Lines{"showCollectFinish 1 7"});

    screen->showGameOverInfo(true);
    // The game-over display lasts two frames: the first is silent, the second reports.
    EXPECT_TRUE(frames(1).empty());
    EXPECT_EQ(frames(1), Lines{"showGameOverInfoFinish"});
    EXPECT_EQ(host.callsNamed("SendDataWithCode").size(), 1u);  // the bonus-time sound
}

TEST_F(HeadlessScreenTest, AFlightWithNoSlotToFlyToIsCountedAtOnce) {
    struct Case {
        const char* what;
        int64_t vstype;
        int64_t kind, type;
        // The callbacks expected inside the call; an empty list means that the flight has a slot
        // to go to and reports later.
        Lines atOnce;
    } cases[] = {
        {"a duel, which has no goal panel", gc::vstype::GAME_VS_ONLINE, 1, 1, {"showCollectFinish 1 1"}},
        {"a box in a duel", gc::vstype::GAME_VS_ONLINE, 4, 1, {"showCollectFinish 4 1"}},
        {"a level without that slot", gc::vstype::GAME_VS_LOCAL, 2, 1, {"showCollectFinish 2 1"}},
        {"a level with that slot", gc::vstype::GAME_VS_LOCAL, 1, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layOut(c.vstype);
        // The goal is three candies of colour 7, so a level game has the slot of kind 1 and type 7
        // and no other.
        screen->showWinGameInfo(1, 20, 2000, std::make_shared<BeanCountMap>(BeanCountMap{{7, 3}}), nullptr,
                                nullptr, std::nullopt, std::nullopt);
        receiver->calls.clear();
        screen->showCollectInfo(c.kind, c.type, makePos(1, 1));
        EXPECT_EQ(receiver->calls, c.atOnce);
        // Either way the flight is reported once.
        Lines later = frames(3);
        // The helper clears the record before it steps, so nothing is counted twice: the sum is 1
        // + 0 for a flight without a slot and 0 + 1 for one with it.
        EXPECT_EQ(later.size() + c.atOnce.size(), 1u);
        EXPECT_FALSE(screen->busy());
    }
}

TEST_F(HeadlessScreenTest, ATurntableIsPlacedFirstAndTurnsAfterwards) {
    layOut();
    auto candies = std::make_shared<BeanGrid<BeanCandyInfo>>();
    (*candies)[1][1] = std::make_shared<BeanCandyInfo>(2, 1, 1, 1);
    (*candies)[1][2] = std::make_shared<BeanCandyInfo>(3, 1, 1, 2);
    (*candies)[2][2] = std::make_shared<BeanCandyInfo>(4, 1, 2, 2);
    (*candies)[2][1] = std::make_shared<BeanCandyInfo>(5, 1, 2, 1);
    screen->initCandy(candies);
    // The position names the upper left cell of the block of two by two that turns.
    auto table = std::make_shared<BeanTurntableList>(
        BeanTurntableList{std::make_shared<BeanTurntableInfo>(makePos(1, 1), gc::turntabletype::CLOCKWISE)});
    screen->showTurntable(table);
    EXPECT_TRUE(frames(1).empty());
    // The first call placed the turntable without an answer; the same call again now turns it.
    screen->showTurntable(table);
    EXPECT_EQ(frames(1), (Lines{"turntableDidFinish 1x2", "turntableDidFinish 2x2", "turntableDidFinish 2x1",
                                "turntableDidFinish 1x1"}));
    // Clockwise, the block 2 3 over 5 4 becomes 5 2 over 4 3, and the cells outside it keep colour
    // 1.
    EXPECT_EQ(screen->boardText(), "5 2 1\n4 3 1\n1 1 1\n");
}

TEST_F(HeadlessScreenTest, NothingIsRaisedWithoutAReceiverAndResetDropsPendingEffects) {
    layOut();
    screen->swapCandy(makePos(1, 1), makePos(1, 2));
    // The swap is still pending here; the reset discards it, so its two answers never come.
    screen->reset();
    EXPECT_TRUE(frames(2).empty());
    EXPECT_EQ(screen->boardText(), "");

    layOut();
    // An empty weak pointer stands for a receiver that is gone. The effects below still run their
    // course, but there is nobody to report to.
    screen->setCallBack(std::weak_ptr<GameRenderCallback>());
    screen->showRayToRayBomb(makePos(2, 2));
    screen->showSpecialCandy(makePos(9, 9), 1, 2);
    EXPECT_TRUE(frames(10).empty());
}

TEST_F(HeadlessScreenTest, TheBoardFacadeMapsCellsToScreenPointsAndBack) {
    baseConstants().updateWindowSize(720, 1280);
    layOut();
    // Row 0 is included because new candies start their drop there, above the board.
    for (int64_t r : {0, 1, 3})
        for (int64_t c : {1, 2, 3}) {
            auto point = screen->getBasePoint(r, c);
            auto cell = screen->getBoardPointByPos(point);
            EXPECT_EQ(cell.row, r);
            EXPECT_EQ(cell.column, c);
        }
    EXPECT_FLOAT_EQ(screen->getBasePoint(1, 2).x, 0.0f);  // centred
    // The 640 is half of the window height set above, so the point is measured from the middle of
    // the window and comes to 232.5.
    EXPECT_FLOAT_EQ(screen->getBasePoint(1, 2).y, 640.0f - 369.0f - 38.5f);
}

TEST_F(HeadlessScreenTest, EveryCallIsRecordedWithItsArguments) {
    Json seen;
    // The observer receives the same record that the screen keeps in its list of calls.
    screen->setObserver([&](const Json& call) { seen = call; });
    screen->showScore(makePos(2, 3), 120);
    // A position is recorded as an object with row and column, a number as it is.
    EXPECT_EQ(seen, Json::parse(R"({"screen":"showScore","args":[{"row":2,"column":3},120]})"));
    EXPECT_EQ(screen->callsNamed("showScore").size(), 1u);
    screen->OnUpdate(0);
    EXPECT_EQ(screen->calls().back()["screen"], "showScore");  // the frame's update is not recorded
}
