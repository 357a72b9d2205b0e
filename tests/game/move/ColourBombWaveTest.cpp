// Colour bombs set off together in one wave, played on the headless screen and on the game screen: the
// rays of both fly at once, and the game screen lands them in the order of their lengths.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MoveFixture.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallRecorder.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {
namespace {

// The stripe at (3,3) goes off in the column of three 2s that swapping (2,2) and (2,3) makes; its row
// blast sets off the colour bombs at (3,1) and (3,5) in one batch. With seed 1234 both draw the same
// colour.
constexpr const char* kTwoColourBombsInARow = R"(
    3 4 1 5 3
    4 2 5 3 1
    * 3 2h 4 *
    5 1 2 5 4
    1 5 3 1 2
)";

// The parameter: true plays on the game screen.
class ColourBombWaveTest : public ::testing::TestWithParam<bool> {
  protected:
    ColourBombWaveTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        world.setWallClock(1700000000);
        std::shared_ptr<GameRenderInterface> screen;
        if (GetParam())
            screen = std::make_shared<GameRenderController>();
        else
            screen = std::make_shared<HeadlessScreen>();
        recorder = std::make_shared<ScreenCallRecorder>(screen);
        recorder->setObserver([this](const Json& call) {
            calls.push_back(call);
            calls.back()["frame"] = frame;
        });
        main = GameMain::load(recorder);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
    }
    ~ColourBombWaveTest() override {
        main.reset();
        resetBaseConstants();
    }

    LogicController& logic() {
        return *std::dynamic_pointer_cast<GameController>(main->logicController())->logicController();
    }
    void start(const char* board, const Json& patch) {
        main->OnData(json::dump(Json{{"operationtype", GameConstants::optype::OPTYPE_START_GAME},
                                     {"operationinfo", Json::array({MoveTest::levelOf(board, patch)})}}));
        world.step(kFrame);
        calls.clear();
    }
    // Steps frames until the move is over.
    void settle() {
        for (int n = 0; n < 1200; ++n) {
            ++frame;
            world.step(kFrame);
            if (!logic().isMoveRunning() && logic().opInfos().empty()) return;
        }
        ADD_FAILURE() << "the move does not settle";
    }
    std::vector<Json> args(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& c : calls)
            if (c["screen"] == name) out.push_back(c["args"]);
        return out;
    }
    std::set<int> framesOf(const std::string& name) const {
        std::set<int> out;
        for (const auto& c : calls)
            if (c["screen"] == name) out.insert(c["frame"].get<int>());
        return out;
    }
    static std::string cellOf(const Json& pos) {
        return cellKey(pos["row"].get<int64_t>(), pos["column"].get<int64_t>());
    }

    static constexpr double kFrame = 1.0 / 60;
    engine::World world;
    host::GameApp host;
    std::shared_ptr<ScreenCallRecorder> recorder;
    std::unique_ptr<ZarvoMain> main;
    std::vector<Json> calls;
    int frame = 0;
};

TEST_P(ColourBombWaveTest, TwoColourBombsFiringAtOneColourEachEndAndScoreOnce) {
    start(kTwoColourBombsInARow, Json{{"randseed", 1234}});
    logic().candySwapCallBack(makePos(2, 2), makePos(2, 3));
    settle();
    auto rays = args("startCandyRay");
    ASSERT_EQ(rays.size(), 2u);
    EXPECT_EQ(cellOf(rays[0][0]["pos"]), "3x1");
    EXPECT_EQ(cellOf(rays[1][0]["pos"]), "3x5");
    // Both fire at the same candies.
    EXPECT_EQ(rays[0][1], rays[1][1]);
    EXPECT_GT(rays[0][1].size(), 1u);

    std::multiset<std::string> hidden, scored;
    for (const auto& a : args("hideRayShow")) hidden.insert(cellOf(a[0]));
    for (const auto& a : args("showScore"))
        if (cellOf(a[0]) == "3x1" || cellOf(a[0]) == "3x5") scored.insert(cellOf(a[0]));
    EXPECT_EQ(hidden, (std::multiset<std::string>{"3x1", "3x5"}));
    // They end together, with the last ray.
    EXPECT_EQ(framesOf("hideRayShow").size(), 1u);
    EXPECT_EQ(scored, (std::multiset<std::string>{"3x1", "3x5"}));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ColourBombWaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GameScreen" : "Headless"; });

}  // namespace
}  // namespace zarvoroot::testing
