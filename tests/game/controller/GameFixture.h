#pragma once
// A game booted as the engine boots it: a world with the recording native host, the main object from
// the game's entry module with a headless screen, Initialize and a window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        world.setWallClock(1700000000);
        main = GameMain::load(screen);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
        host.clear();
        screen->clearCalls();
    }
    ~GameTest() override {
        main.reset();
        resetBaseConstants();
    }

    GameController& game() { return *std::dynamic_pointer_cast<GameController>(main->logicController()); }
    LogicController& logic() { return *game().logicController(); }

    void send(const Json& message) { main->OnData(json::dump(message)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    // The names of the game calls the screen received, without the frame's own calls.
    std::vector<std::string> screenCalls() const {
        std::vector<std::string> out;
        for (const auto& c : screen->calls()) {
            std::string name = c["screen"];
            if (name != "setCallBack" && name != "Preload" && name != "OnWindowCreated") out.push_back(name);
        }
        return out;
    }
    // The operation codes of the host messages with send code 0, in order.
    std::vector<int64_t> hostOperations() const {
        std::vector<int64_t> out;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            Json m = Json::parse(c.text);
            for (const auto& d : m["detail"]) out.push_back(d["operation"].get<int64_t>());
        }
        return out;
    }
    std::vector<int> taskTypes() const {
        std::vector<int> out;
        for (const auto& c : host.callsNamed("DoTaskInApp"))
            out.push_back(Json::parse(c.text)["opType"].get<int>());
        return out;
    }

    static Json startMessage(const Json& level) {
        return Json{{"operationtype", 1}, {"operationinfo", Json::array({level})}};
    }
    // The simulated host's canned duel, with the level's fields changed by `patch`.
    static Json cannedDuel(const Json& patch = Json::object()) {
        Json message = FakeGameApp::startMessageJson();
        for (const auto& [k, v] : patch.items()) message["operationinfo"][0][k] = v;
        return message;
    }

    engine::World world;
    host::GameApp host;
    std::shared_ptr<HeadlessScreen> screen = std::make_shared<HeadlessScreen>();
    std::unique_ptr<ZarvoMain> main;
};

}  // namespace zarvoroot::testing
