// A whole level game on the game screen with its drawn effects, whose collect flights find no counter
// on the panel to fly to.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "support/AutoPlayer.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
using Shape = AutoPlayer::Shape;
using Goal = AutoPlayer::Goal;

// Plays through the real GameMain, so the logic and the screen work together as in the game, and
// the AutoPlayer makes the moves.
class EffectsPlayTest : public ::testing::Test {
  protected:
    EffectsPlayTest() {
        resetBaseConstants();
        world.setHost(&host);
        // A fixed clock keeps the run independent of the time at which the test is started.
        world.setWallClock(1700000000);
        main = GameMain::load(screen);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
    }
    ~EffectsPlayTest() override {
        // The game is taken down before the constants are reset, so it does not see them change
        // while it still exists.
        main.reset();
        resetBaseConstants();
    }

    AutoPlayer::Outcome play(const Json& level, bool clearPanel) {
        main->OnData(json::dump(
            Json{{"operationtype", gc::optype::OPTYPE_START_GAME}, {"operationinfo", Json::array({level})}}));
        // One step lies between the start message and the clearing, so the counters are taken from
        // a game that is already under way.
        world.step(1.0 / 60);
        if (clearPanel) screen->gameInfo().clear();
        // The result of the cast is used unchecked, so the controller must be a GameController by
        // now; this holds for the level started above.
        auto& logic = *std::dynamic_pointer_cast<GameController>(main->logicController())->logicController();
        return AutoPlayer(world, host, logic, *screen).playToEnd();
    }

    engine::World world;
    host::GameApp host;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::unique_ptr<ZarvoMain> main;
};

TEST_F(EffectsPlayTest, ALevelWhoseCollectFlightsHaveNoCounterToFlyToPlaysToItsResult) {
    const std::vector<std::tuple<Shape, Goal, bool>> levels = {
        // A panel without the goals' counters gives no point to fly to: each item counts at once.
        {Shape::Small, Goal::Collect, true}};
    for (const auto& [shape, goal, clearPanel] : levels) {
        SCOPED_TRACE(std::string(AutoPlayer::name(shape)) + "/" + AutoPlayer::name(goal) +
                     (clearPanel ? " without panel" : ""));
        // Tasks left in the host by an earlier level must not count towards this one.
        host.clear();
        AutoPlayer::Outcome out = play(AutoPlayer::makeLevel(23, shape, goal), clearPanel);
        EXPECT_EQ(out.stuck, "");
        // Exactly one result is expected: 0 would mean that the level never ended, 2 that its end
        // was reported twice.
        EXPECT_EQ(out.results, 1);
        // Items without a counter to fly to must not leave an effect pending, which would keep the
        // screen busy after the result.
        EXPECT_FALSE(screen->effects().busy());
        // At least one move was made, so the result did not come from a level that ended without
        // being played.
        EXPECT_GT(out.swipes, 0);
    }
}

}  // namespace
}  // namespace zarvoroot::testing
