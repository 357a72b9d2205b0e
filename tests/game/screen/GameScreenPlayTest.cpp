// Whole games on the game screen: the frame boots the game with GameRenderController, and the match
// controller's view operations and the screen's reports carry every game to its result.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "support/AutoPlayer.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
using Shape = AutoPlayer::Shape;
using Goal = AutoPlayer::Goal;

// Messages enter as JSON text through OnData(), as from a host, and the match controller answers
// them with operations on the screen. Platform, host and clock are set before GameMain::load(), so
// the boot already finds them.
class GameScreenPlayTest : public ::testing::Test {
  protected:
    GameScreenPlayTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        world.setWallClock(1700000000);
        main = GameMain::load(screen);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
    }
    ~GameScreenPlayTest() override {
        // Members are destroyed only after this body has run, so without the explicit reset the
        // game would still be alive while the constants are reset.
        main.reset();
        resetBaseConstants();
    }

    LogicController& logic() {
        // The cast gives null for any other controller type, so this holds only while the frame
        // runs a GameController.
        return *std::dynamic_pointer_cast<GameController>(main->logicController())->logicController();
    }
    void send(const Json& message) { main->OnData(json::dump(message)); }
    // The level travels as the single element of the operation's array. One frame follows, so the
    // game has taken a step on the new level before a test looks at it.
    void start(const Json& level) {
        send(Json{{"operationtype", gc::optype::OPTYPE_START_GAME}, {"operationinfo", Json::array({level})}});
        world.step(1.0 / 60);
    }

    engine::World world;
    host::GameApp host;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::unique_ptr<ZarvoMain> main;
};

}  // namespace

TEST_F(GameScreenPlayTest, TheFrameBootsTheGameOnItsScreen) {
    EXPECT_EQ(g_game_interface, screen.get());
    EXPECT_EQ(main->renderController(), screen);
    EXPECT_TRUE(screen->uiInit());
    // The reports have to go to the same LogicController that runs the match, not to a copy or a
    // wrapper.
    EXPECT_EQ(screen->getCallback().get(), &logic());
    EXPECT_TRUE(main->registeredToTimerSystem());
}

// Fixed seeds let a failure be repeated on the same level. Both levels run in one world, so the
// second also has to cope with what the first left behind.
TEST_F(GameScreenPlayTest, SeededLevelsWithTurntablesGrassAndBoxesPlayToTheirResult) {
    const std::vector<std::pair<Shape, Goal>> levels = {{Shape::Turntables, Goal::Box},
                                                        {Shape::Small, Goal::Grass}};
    for (const auto& [shape, goal] : levels) {
        SCOPED_TRACE(std::string(AutoPlayer::name(shape)) + "/" + AutoPlayer::name(goal));
        // Keeps what the host recorded for one game out of the next one's outcome.
        host.clear();
        start(AutoPlayer::makeLevel(17, shape, goal));
        EXPECT_EQ(*screen->vsType(), gc::vstype::GAME_VS_LOCAL);
        AutoPlayer::Outcome out = AutoPlayer(world, host, logic(), *screen).playToEnd();
        EXPECT_EQ(out.stuck, "");
        EXPECT_EQ(out.results, 1);
        EXPECT_GT(out.swipes, 0);
    }
}

TEST_F(GameScreenPlayTest, TheCannedDuelShowsItsPlayersAndRunsItsClockAfterTheReadyGo) {
    send(FakeGameApp::startMessageJson());
    world.step(1.0 / 60);
    EXPECT_EQ(*screen->vsType(), gc::vstype::GAME_VS_ONLINE);
    EXPECT_EQ(screen->avatars().players().size(), 2u);
    EXPECT_TRUE(screen->progressBars().shown());
    // The start message alone only sets up players and bars; this one sets off the ready-go that
    // leads to the running game.
    send(Json{{"operationtype", gc::optype::OPTYPE_GAME_MATCH_FINISH}, {"operationinfo", Json::array()}});
    // The ready-go banner plays its animation first.
    for (int i = 0; i < 120 && logic().gameState != gameState::GAME_STATE_RUNNING; ++i) world.step(1.0 / 60);
    // The wait gives up after 120 frames, or 2 s, so the state is checked below instead of being
    // assumed. Two more frames give the clock time to start once the game is running.
    for (int i = 0; i < 2; ++i) world.step(1.0 / 60);
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_TRUE(screen->clock().isStart());
}

TEST_F(GameScreenPlayTest, ALevelWhoseCollectFlightsHaveNoCounterToFlyToPlaysToItsResult) {
    // A panel without the goals' counters gives no point to fly to: each item counts at once.
    start(AutoPlayer::makeLevel(23, Shape::Small, Goal::Collect));
    // Has to follow start(), which fills the panel. If an item were then never counted for lack of
    // a counter, the game could not reach its result.
    screen->gameInfo().clear();
    AutoPlayer::Outcome out = AutoPlayer(world, host, logic(), *screen).playToEnd();
    EXPECT_EQ(out.stuck, "");
    EXPECT_EQ(out.results, 1);
    EXPECT_FALSE(screen->effects().busy());
    EXPECT_GT(out.swipes, 0);
}

// What the stand-in engine holds for the screen: what one game makes and does not give back would add
// up over the thousands of games a host app plays in one world.
struct EngineCensus {
    // The defaulted comparison covers all the fields one by one, so growth in one cannot be hidden
    // by a drop in another.
    size_t entities, components, textures, textSets, strings;
    bool operator==(const EngineCensus&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// EngineCensus. Without it a mismatch would be printed as raw bytes.
void PrintTo(const EngineCensus& c, std::ostream* os) {
    *os << "entities " << c.entities << ", components " << c.components << ", textures " << c.textures
        << ", text sets " << c.textSets << ", strings " << c.strings;
}

// The first play may leave things that are made once and kept, so its end is the baseline, not the
// fresh world. The later plays use the same seed and have to end on exactly the same counts.
TEST_F(GameScreenPlayTest, ReplayingAGameLeavesTheEngineHoldingWhatTheFirstPlayLeft) {
    auto census = [&] {
        // Summed over the sets, since one set can gain strings while the number of sets stays the
        // same.
        size_t strings = 0;
        for (const auto& set : world.resources().textSets()) strings += set->strings().size();
        return EngineCensus{world.entityCount(), world.componentCount(),
                            world.resources().textures().size(), world.resources().textSets().size(),
                            strings};
    };
    auto play = [&] {
        host.clear();
        start(AutoPlayer::makeLevel(31, Shape::Small, Goal::Score));
        AutoPlayer::Outcome out = AutoPlayer(world, host, logic(), *screen).playToEnd();
        EXPECT_EQ(out.stuck, "");
        EXPECT_EQ(out.results, 1);
        return out.swipes;
    };
    // A game that ended without a swipe would make a poor baseline, so the test stops here in that
    // case.
    ASSERT_GT(play(), 0);
    const EngineCensus first = census();
    for (int game = 2; game <= 3; ++game) {
        SCOPED_TRACE(game);
        play();
        EXPECT_EQ(census(), first);
        // The entity list may be longer than the entity count, but only within a bound: with 100
        // entities after the first game, at most 264 entries.
        EXPECT_LE(world.entities().size(), 2 * first.entities + 64);
    }
}

}  // namespace zarvoroot::testing
