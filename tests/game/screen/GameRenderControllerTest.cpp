/*
 * Drives a GameRenderController directly, with no match controller behind it, and checks what it
 * builds, shows and reports. The fixture takes the screen through receiver, preload, window size
 * and window creation; the tests then call the screen's operations and read its parts back.
 * Reports land in a RecordingReceiver, either inside the call or during later updates run by
 * frames(). Many results depend on the mode, level play or duel, which setGameVSType() or
 * initBoard() sets: it picks the backgrounds and decides which calls take effect.
 */
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"

#include <gtest/gtest.h>

#include "game/controller/RecordingReceiver.h"
#include "platform/engine/World.h"
#include "platform/engine/scene/SceneQuery.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;
using zarvoroot::testing::RecordingReceiver;
namespace gc = GameConstants;

namespace {

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// `world` is declared first, so it is built before the host, main and screen and outlives them on
// teardown. The base constants are shared between tests, so they are reset both before and after
// each one; otherwise the window size of one test would leak into the next.
class GameRenderControllerTest : public ::testing::Test {
  protected:
    GameRenderControllerTest() {
        resetBaseConstants();
        world.setHost(&host);
        world.setWallClock(1700000000);
        screen->setCallBack(receiver);
        screen->Preload();
        // The size has to be known before OnWindowCreated(), which places the backgrounds from it
        // and does not place them again for a later window.
        baseConstants().updateWindowSize(720, 1280);
        screen->OnWindowCreated();
    }
    ~GameRenderControllerTest() override { resetBaseConstants(); }

    // Clears the record first, so the result holds just the reports made during these `n` updates
    // and not those of the calls that set them up.
    Lines frames(int n) {
        receiver->calls.clear();
        for (int i = 0; i < n; ++i) screen->OnUpdate(1.0 / 60);
        return receiver->calls;
    }
    // Keeps the order of the facades, so a comparison checks their sequence and not just who takes
    // part.
    static Names names(const std::vector<ScreenFacade*>& facades) {
        Names out;
        for (const ScreenFacade* f : facades) out.push_back(f->name());
        return out;
    }
    // Entries 0 to 2 are the level backgrounds and 3 to 5 those of the duel, in the order of
    // BackgroundKey.
    std::vector<bool> shownBackgrounds() const {
        std::vector<bool> out;
        for (int key = 0; key < 6; ++key)
            out.push_back(screen->backgroundImage(GameRenderController::BackgroundKey(key))->isshow);
        return out;
    }
    // Rows and columns count from 1, and each cell gets its own BeanSubBoard carrying its
    // position; side 9 makes 81 of them.
    static BeanGridPtr<BeanSubBoard> layout(int64_t side, int64_t type) {
        auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
        for (int64_t r = 1; r <= side; ++r)
            for (int64_t c = 1; c <= side; ++c) (*grid)[r][c] = std::make_shared<BeanSubBoard>(type, r, c);
        return grid;
    }

    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
};

}  // namespace

// Identity is compared, not content: the globals have to lead to the very objects that the tests
// drive.
TEST_F(GameRenderControllerTest, PublishesItselfAndItsBoard) {
    EXPECT_EQ(g_game_interface, screen.get());
    EXPECT_EQ(g_board_interface, &screen->board());
}

// The phases differ in their members. The board takes part in initialize and clear but not in
// update, while grid barrier, banner, clock and box are updated without an initialize step. Grass
// and box are left out of the main clear and come in the late one.
TEST_F(GameRenderControllerTest, FacadesRunTheirStepsInFixedOrders) {
    EXPECT_EQ(names(screen->preloadOrder()), (Names{"CandyInterface", "RayInterface", "GameInfoInterface"}));
    EXPECT_EQ(names(screen->initializeOrder()),
              (Names{"CandyInterface", "RayInterface", "GameInfoInterface", "ScoreInterface",
                     "BoardInterface", "ProgressBarInterface", "GameTipInterface", "ComboInter",
                     "MultiplePartAniShowInterface", "GrassInter"}));
    EXPECT_EQ(
        names(screen->updateOrder()),
        (Names{"CandyInterface", "RayInterface", "GridBarrierInterface", "BannerInterface", "ScoreInterface",
               "ProgressBarInterface", "ComboInter", "GameTipInterface", "ClockInterface",
               "GameInfoInterface", "MultiplePartAniShowInterface", "GrassInter", "BoxInter"}));
    EXPECT_EQ(names(screen->clearOrder()),
              (Names{"BoardInterface", "CandyInterface", "GridBarrierInterface", "RayInterface",
                     "GameInfoInterface", "AvatarInter", "ProgressBarInterface", "ClockInterface",
                     "GameTipInterface", "ComboInter", "MultiplePartAniShowInterface", "BannerInterface"}));
    EXPECT_EQ(names(screen->lateClearOrder()), (Names{"GrassInter", "BoxInter"}));
}

// The centre of a band is the screen edge moved inward by half the band's height. In level play
// that is 640 - 380 / 2 = 450 at the top and -640 + 214 / 2 = -533 at the bottom.
TEST_F(GameRenderControllerTest, BackgroundsStandAtTheirBandsAndLayersAndShowByMode) {
    struct Expected {
        const char* path;
        int layer;
        float y;
    };
    // H 1280 on a 720-pixel-wide window: the bands are 380 and 214 design pixels high in level play,
    // 365 and 177 in a duel.
    const std::vector<Expected> expected = {
        {UIGlobal::background, 1000, 0},
        {UIGlobal::topbackground, 900, 640 - 190},
        {UIGlobal::bottombackground, 998, -640 + 107},
        {UIGlobal::vsbackground, 1000, 0},
        {UIGlobal::vstopbackground, 899, 640 - 182.5f},
        {UIGlobal::vsbottombackground, 998, -640 + 88.5f},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const BaseImageNode* bg = screen->backgroundImage(GameRenderController::BackgroundKey(i));
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->image->path(), expected[i].path);
        // A larger layer number becomes a lower layermin: 1000 gives -10,000,000 and 900 gives
        // -9,000,000.
        EXPECT_EQ(bg->drawlayer.layermin, -10000.0 * expected[i].layer) << expected[i].path;
        EXPECT_EQ(bg->_pos, engine::Vec3(0, expected[i].y, 0)) << expected[i].path;
    }
    EXPECT_EQ(shownBackgrounds(), (std::vector<bool>{true, true, true, false, false, false}));
    screen->setGameVSType(gc::vstype::GAME_VS_ONLINE);
    EXPECT_EQ(shownBackgrounds(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_TRUE(screen->progressBars().shown());
    // After a reset neither set shows. The mode passed to initBoard() is enough to bring the level
    // set back and keep the duel's bars hidden, with no setGameVSType() call.
    screen->reset();
    EXPECT_EQ(shownBackgrounds(), std::vector<bool>(6, false));
    screen->initBoard(layout(9, gc::gridtype::SOLID_LIGHT), 9, 9, gc::vstype::GAME_VS_LOCAL);
    EXPECT_EQ(shownBackgrounds(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(screen->progressBars().shown());
}

TEST_F(GameRenderControllerTest, ASecondWindowAddsNothing) {
    const size_t timers = world.timers().size();
    ASSERT_NE(screen->tinyText(), nullptr);
    EXPECT_EQ(engine::textsOnScreen(world), std::vector<std::string>{"."});
    // The first score takes the "." text off the screen for good; the second window below must not
    // make it again.
    screen->updateUserScore(10);
    EXPECT_EQ(screen->tinyText(), nullptr);
    EXPECT_TRUE(engine::textsOnScreen(world).empty());
    // Counted after the text is gone, so an equal count later means that nothing was added. The
    // second window also has another size, yet the top background keeps the place worked out for
    // the first.
    const size_t entities = world.entityCount();
    baseConstants().updateWindowSize(1080, 1920);
    screen->OnWindowCreated();
    EXPECT_EQ(world.entityCount(), entities);
    EXPECT_EQ(world.timers().size(), timers);
    EXPECT_EQ(screen->tinyText(), nullptr);
    EXPECT_EQ(screen->backgroundImage(GameRenderController::topbackground)->_pos->y, 640 - 190);
}

// The fixture has already set one receiver, so this second setCallBack() has to redirect the
// existing timer. A second timer would handle each tick twice, and a timer bound to the old
// receiver would miss the new one.
TEST_F(GameRenderControllerTest, OneTimerReachesTheLatestReceiver) {
    auto second = std::make_shared<RecordingReceiver>();
    screen->setCallBack(second);
    EXPECT_EQ(main.timerCount(), 1u);
    ASSERT_NE(main.timer("callbackTimer"), nullptr);
    main.OnTimeCallback();
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(second->calls, Lines{"timerHandle 1"});
    EXPECT_EQ(screen->getCallback(), second);
}

// Nine columns centred on 0 and starting at -308 are 77 apart, so the board reaches 4.5 * 77 =
// 346.5 above its centre. In level play the top band ends at 640 - 380 = 260 and the board begins
// at -90.5 + 346.5 = 256, 4 below it. In a duel the band ends at 275 and the board begins at 271.
TEST_F(GameRenderControllerTest, TheBoardIsPlacedByModeUnderTheTopBand) {
    screen->initBoard(layout(9, gc::gridtype::SOLID_LIGHT), 9, 9, gc::vstype::GAME_VS_LOCAL);
    EXPECT_EQ(screen->board().getBoardCenterPos(), engine::Vec3(0, -90.5f, 0));
    EXPECT_EQ(screen->board().getBasePoint(1, 1), engine::Vec3(-308, 217.5f, 0));
    // The second board replaces the first and changes the mode with no reset in between.
    screen->initBoard(layout(9, gc::gridtype::SOLID_DARK), 9, 9, gc::vstype::GAME_VS_ONLINE);
    EXPECT_EQ(screen->board().getBoardCenterPos(), engine::Vec3(0, -75.5f, 0));
    EXPECT_EQ(*screen->vsType(), gc::vstype::GAME_VS_ONLINE);
}

TEST_F(GameRenderControllerTest, LevelOnlyCallsDoNothingInADuel) {
    screen->setGameVSType(gc::vstype::GAME_VS_ONLINE);
    auto candies = std::make_shared<BeanCountMap>(BeanCountMap{{1, 10}});
    screen->showWinGameInfo(3, 20, 1000, candies, nullptr, nullptr, std::nullopt, std::nullopt);
    screen->updateUserStep(5);
    screen->updateUserCollectInfo(candies);
    screen->showGameOverInfo(true);
    EXPECT_TRUE(screen->gameInfo().targets().empty());
    EXPECT_EQ(screen->gameInfo()._useStep.shown(), nullptr);
    // Three frames are run because a game-over report would come from a later update, not from the
    // call itself.
    EXPECT_TRUE(frames(3).empty());
    screen->changebarProgress(gc::Side::Right, 40, 800);
    EXPECT_EQ(screen->progressBars().bar(gc::Side::Right)->progress, 40);
    // The score is not tied to a mode: here too it removes the small text.
    screen->updateUserScore(100);
    EXPECT_EQ(screen->tinyText(), nullptr);
}

TEST_F(GameRenderControllerTest, DuelOnlyCallsDoNothingInLevelPlay) {
    auto players = std::make_shared<BeanUserInfoList>();
    players->push_back(std::make_shared<BeanUserInfo>(Json{{"uid", "1"}}));
    screen->showPlayers(players);
    EXPECT_TRUE(screen->avatars().players().empty());
    // Refusing the players also means that no avatar layout is reported.
    EXPECT_TRUE(receiver->calls.empty());
    screen->changebarProgress(gc::Side::Left, 30, 600);
    EXPECT_EQ(screen->progressBars().bar(gc::Side::Left)->barStage, ProgressBar::IDLE);
    screen->showWinGameInfo(3, 20, 0, std::make_shared<BeanCountMap>(BeanCountMap{{2, 5}}), nullptr,
                            nullptr, GameViewGrassGoal{4, 1}, std::nullopt);
    ASSERT_NE(screen->gameInfo()._grade.shown(), nullptr);
    EXPECT_EQ(*screen->gameInfo()._grade.shown(), "LV 3");
    // One candy goal and one grass goal make the two targets.
    EXPECT_EQ(screen->gameInfo().targets().size(), 2u);
    screen->updateUserStep(19);
    ASSERT_NE(screen->gameInfo()._useStep.shown(), nullptr);
    EXPECT_EQ(*screen->gameInfo()._useStep.shown(), "19");
    // No score has come in yet, so the small text is still there; neither the level start nor a
    // step removes it.
    EXPECT_NE(screen->tinyText(), nullptr);
}

// Zero, a negative and a missing time all leave the clock without any time.
TEST_F(GameRenderControllerTest, TheClockStartsOnlyFromAPositiveTime) {
    for (std::optional<int64_t> time :
         {std::optional<int64_t>(0), std::optional<int64_t>(-3), std::optional<int64_t>()})
        screen->startCountDown(time, true);
    EXPECT_FALSE(screen->clock().time());
    screen->startCountDown(60, true);
    EXPECT_EQ(screen->clock().time(), 60);
    EXPECT_FALSE(screen->clock().isStart());
    // The time was given with the frozen start, so the release needs none. It takes the first
    // second off at once, from 60 to 59.
    screen->startCountDown(std::nullopt, false);
    EXPECT_TRUE(screen->clock().isStart());
    EXPECT_EQ(screen->clock().time(), 59);
}

// Without a counter there is nothing to fly to, so the report comes inside the call and no effect
// starts. With candy 3 on the panel the report waits for the flight, which ends within 240 frames,
// or 4 s.
TEST_F(GameRenderControllerTest, ACollectFlightWithoutATargetOnThePanelIsCountedAtOnce) {
    screen->showCollectInfo(1, 3, makePos(2, 2));
    EXPECT_EQ(receiver->calls, Lines{"showCollectFinish 1 3"});
    EXPECT_FALSE(screen->busy());
    screen->showWinGameInfo(1, 10, 0, std::make_shared<BeanCountMap>(BeanCountMap{{3, 4}}), nullptr, nullptr,
                            std::nullopt, std::nullopt);
    // Drops the report of the first call, so that the empty record below proves that the second
    // one is still in flight.
    receiver->calls.clear();
    screen->showCollectInfo(1, 3, makePos(2, 2));
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(screen->effects().running(), 1u);
    EXPECT_EQ(frames(240), Lines{"showCollectFinish 1 3"});
}

TEST_F(GameRenderControllerTest, ATouchHidesTheGuideBannerEvenWhenNoWidgetTakesIt) {
    screen->showBanner(gc::BannerType::GUIDE_EN);
    frames(2);
    EXPECT_EQ(screen->banners().banners(), std::vector<int64_t>{gc::BannerType::GUIDE_EN});
    // This touch carries no touch points, so no widget can take it, yet the guide banner begins to
    // hide. It has left the list 90 frames, or 1.5 s, later.
    screen->OnTouch(engine::TouchInfo{});
    EXPECT_TRUE(screen->banners().getGuideBanner()->isAniHide());
    frames(90);
    EXPECT_TRUE(screen->banners().banners().empty());
}

// One missing end is enough to drop a swap, and a drop with both ends but an empty trace is
// ignored as well. An effect started from such input would leave the screen busy.
TEST_F(GameRenderControllerTest, MissingPositionsAreIgnored) {
    screen->swapCandy(makePos(1, 1), nullptr);
    screen->startDropCandyTrace(std::make_shared<BeanTraceList>(), makePos(1, 1), makePos(2, 1), 1, 1);
    screen->setCandyNormalByPosList(nullptr);
    EXPECT_FALSE(screen->busy());
    EXPECT_TRUE(frames(2).empty());
}
