// Whole level games on the game screen with the runner's art, stepped in frames of seconds, as a host
// that stalls (a lock screen, a busy device) steps it. Several one-second ticks then fall in one frame,
// so the idle hint and highlight come while candies are still gliding, falling, bouncing or exploding;
// every move must still come to its end, with a sound board after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "support/AutoPlayer.h"
#include "support/BoardCheck.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
constexpr int64_t kMaxFrames = 3000;

// One process: the game on its screen over the stand-in engine with the runner's art.
class LongFrameGame {
  public:
    explicit LongFrameGame(double frame) : frame_(frame) {
        resetBaseConstants();
        world.resources().catalogue().loadFile(ZARVORO_TEST_DATA "/../../apps/zarvoro-sim/assets.json",
                                               &world.log());
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        world.setWallClock(1700000000);
        host.onCall = [this](const host::HostCall& c) {
            if (c.call != "SendDataWithCode" || c.code != 0) return;
            Json message = Json::parse(c.text, nullptr, false);
            if (!message.is_object() || !message["detail"].is_array()) return;
            for (const auto& entry : message["detail"])
                if (entry.value("operation", int64_t{-1}) == gc::appop::APP_OP_GAME_OVER) ++results;
        };
        main = GameMain::load(screen);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
        main->OnResume();
        world.step(frame_);
    }
    ~LongFrameGame() {
        main.reset();
        resetBaseConstants();
    }

    LogicController& logic() {
        return *std::dynamic_pointer_cast<GameController>(main->logicController())->logicController();
    }
    void start(const Json& level) {
        main->OnData(json::dump(
            Json{{"operationtype", gc::optype::OPTYPE_START_GAME}, {"operationinfo", Json::array({level})}}));
    }
    // Plays the game to its end, swiping the move search's first move whenever the board is at rest and
    // checking the board each time; the first fault, or empty.
    std::string playToEnd() {
        bool wasStill = false;
        for (int64_t i = 0; i < kMaxFrames; ++i) {
            if (results > 0) return settleAfterEnd();
            const bool now = boardcheck::still(logic(), screen->busy());
            if (now && !wasStill) {
                if (auto fault = boardcheck::check(logic(), boardcheck::shownOn(*screen)))
                    return fault.what + " after frame " + std::to_string(i);
                auto move = logic().moveSearch.findMove();
                if (!move) return "no move on a running board";
                logic().candySwapCallBack(move->first, move->second);
                ++swipes;
            }
            wasStill = now;
            world.step(frame_);
        }
        return "no end within " + std::to_string(kMaxFrames) + " frames, after " + std::to_string(swipes) +
               " swipes";
    }

    engine::World world;
    host::GameApp host;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::unique_ptr<ZarvoMain> main;
    int64_t results = 0;
    int64_t swipes = 0;

  private:
    std::string settleAfterEnd() {
        for (int64_t i = 0; i < kMaxFrames && screen->busy(); ++i) world.step(frame_);
        return screen->busy() ? "the screen still waits after the game's end" : "";
    }

    double frame_;
};

class LongFrameGamesTest : public ::testing::TestWithParam<double> {};

TEST_P(LongFrameGamesTest, EveryMoveEndsWithASoundBoardAndTheGameReachesItsEnd) {
    for (auto shape : {AutoPlayer::Shape::Full, AutoPlayer::Shape::Holes, AutoPlayer::Shape::Turntables,
                       AutoPlayer::Shape::Obstacles})
        for (int64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(std::string(AutoPlayer::name(shape)) + " board, seed " + std::to_string(seed));
            LongFrameGame game(GetParam());
            const Json level = AutoPlayer::makeLevel(seed, shape, AutoPlayer::Goal::Score);
            game.start(level);
            EXPECT_EQ(game.playToEnd(), "");
            EXPECT_EQ(game.results, 1);
            EXPECT_GT(game.swipes, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Seconds, LongFrameGamesTest, ::testing::Values(1.5, 2.0, 2.5, 3.0, 3.5),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Frame" + std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

}  // namespace
}  // namespace zarvoroot::testing
