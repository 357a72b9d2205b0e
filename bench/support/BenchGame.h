#pragma once
// The whole system as the engine and the host drive it, for the benchmarks: a stand-in engine world and
// host, the main object booted through the game's entry module on the headless screen or on the real
// screen (with the runner's asset catalogue, behind the recorder of its calls), Initialize and a
// 720x1280 window. Start messages, swipes and frames go in as the engine and the host hand them over;
// the automatic player swipes the move search's first move whenever the board is still. As the host,
// it fails every task the game sends, as the simulated host does, between frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallRecorder.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

namespace zarvoro_bench {

class BenchGame {
  public:
    static constexpr double kFrame = 1.0 / 60;
    enum class Screen { Headless, Game };
    static const char* name(Screen screen) { return screen == Screen::Game ? "game" : "headless"; }

    explicit BenchGame(Screen screen = Screen::Headless);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Hands the host's message to the main object; true when a game is set up afterwards.
    bool start(const std::string& message);
    // The host's answers to the tasks sent since the last call, then one frame of the engine.
    void step() {
        answerTasks();
        frame();
    }
    // One frame of the engine alone.
    void frame() { world_.step(kFrame); }
    // Completes, as failed, every task the game sent since the last call.
    void answerTasks();
    // A swipe from one cell onto its neighbour, as a candy widget's drag hands it to the receiver.
    void swipe(int64_t row1, int64_t column1, int64_t row2, int64_t column2);
    // The move search's first move, swiped; false when there is none.
    bool swipeFirstMove();

    // Nothing animates, nothing is queued, no collect flight is under way and no move is running.
    bool still() const;
    // Running, still, and taking swipes.
    bool takesSwipe() const;
    // Steps until the board is still; the frames stepped, or -1 when it is not still after maxFrames.
    int64_t settle(int64_t maxFrames = 10000);

    struct Play {
        int64_t swipes = 0;
        int64_t frames = 0;
        bool ended = false;  // the game is over and everything has settled
    };
    // Plays the game now set up to its end: the host's match-finished message for a duel, then a swipe
    // of the first move whenever the board takes one.
    Play playToEnd(int64_t maxFrames = 100000);

    // Drops what the stand-ins and the screen recorded for inspection (host calls, log lines, screen
    // calls), which a real engine and screen do not keep.
    void dropRecords();
    // The screen's calls as {"screen","args"} records, kept only while recording is on (off at start).
    void setRecording(bool on);
    const std::vector<zarvoroot::Json>& calls() const;

    engine::World& world() { return world_; }
    host::GameApp& host() { return host_; }
    zarvoroot::ZarvoMain& main() { return *main_; }
    zarvoroot::GameController& game() const;
    zarvoroot::LogicController& logic() const;

  private:
    bool screenBusy() const { return headless_ ? headless_->busy() : gameScreen_->busy(); }

    engine::World world_;
    host::GameApp host_;
    std::shared_ptr<zarvoroot::GameRenderInterface> screen_;
    std::shared_ptr<zarvoroot::HeadlessScreen> headless_;
    std::shared_ptr<zarvoroot::GameRenderController> gameScreen_;
    std::shared_ptr<zarvoroot::ScreenCallRecorder> recorder_;
    std::vector<zarvoroot::Json> gameCalls_;
    bool recording_ = false;
    std::unique_ptr<zarvoroot::ZarvoMain> main_;
    std::vector<int64_t> sentTasks_;
};

}  // namespace zarvoro_bench
