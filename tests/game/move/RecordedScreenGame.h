#pragma once
// A game booted on the headless screen or on the game screen, every call the screen receives recorded
// (with the frame it came in), for the tests that play one board on both screens.
#include <memory>
#include <string>
#include <vector>

#include "game/move/MoveFixture.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallRecorder.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class RecordedScreenGame {
  public:
    explicit RecordedScreenGame(bool gameScreen) {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        world.setWallClock(1700000000);
        std::shared_ptr<GameRenderInterface> screen;
        if (gameScreen)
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
    ~RecordedScreenGame() {
        main.reset();
        resetBaseConstants();
    }
    RecordedScreenGame(const RecordedScreenGame&) = delete;
    RecordedScreenGame& operator=(const RecordedScreenGame&) = delete;

    LogicController& logic() {
        return *std::dynamic_pointer_cast<GameController>(main->logicController())->logicController();
    }
    // Starts the board as a level with the patch's keys; the calls recorded count from its first frame on.
    void start(std::string_view board, const Json& patch) {
        main->OnData(json::dump(Json{{"operationtype", GameConstants::optype::OPTYPE_START_GAME},
                                     {"operationinfo", Json::array({MoveTest::levelOf(board, patch)})}}));
        step();
        calls.clear();
    }
    void step() {
        ++frame;
        world.step(kFrame);
    }
    // The results the game has sent the host.
    int results() const {
        int sent = 0;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            auto message = json::parse(c.text);
            if (!message || !message->contains("detail")) continue;
            for (const auto& d : (*message)["detail"])
                sent += d.value("operation", -1) == GameConstants::appop::APP_OP_GAME_OVER;
        }
        return sent;
    }

    static constexpr double kFrame = 1.0 / 60;
    engine::World world;
    host::GameApp host;
    std::shared_ptr<ScreenCallRecorder> recorder;
    std::unique_ptr<ZarvoMain> main;
    std::vector<Json> calls;
    int frame = 0;
};

}  // namespace zarvoroot::testing
