#pragma once
// One process of the game over the stand-in engine with the runner's art: the main object on the game's
// screen (or on the headless screen), stepped in frames of a given length, with what it sends the host.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

namespace zarvoroot::testing {

class ArtGame {
  public:
    explicit ArtGame(bool headless = false, double frame = 1.0 / 60);
    ~ArtGame();
    ArtGame(const ArtGame&) = delete;
    ArtGame& operator=(const ArtGame&) = delete;

    LogicController& logic();
    void send(int64_t type, const Json& info = Json::array());
    // The start message of the level; what the game sends the host, and its results, count from here.
    void start(const Json& level);
    void step() { world.step(frame_); }
    bool busy() const;
    bool still();
    // The board as the screen shows it is the board the logic holds; else what differs.
    std::string checkBoard();
    // Swipes the move search's first move; false when there is none.
    bool swipe();

    engine::World world;
    host::GameApp host;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::shared_ptr<HeadlessScreen> headlessScreen;
    std::unique_ptr<ZarvoMain> main;
    // The host calls since the start, without the process's frame-rate reports.
    std::string output;
    int64_t results = 0;
    int64_t swipes = 0;

  private:
    double frame_;
};

}  // namespace zarvoroot::testing
