#pragma once
// One bundle booted for one fuzz input: a fresh stand-in engine with the runner's art catalogue and a
// recording native host, the main object with the controllers of installGame (the game on its real
// screen), Initialize and a window. Every frame it steps is checked to have come back with the frame loop
// still in place, and, whenever the board is at rest, the logic's board against the candy facade's
// widgets (tests/support/BoardCheck.h); a broken check aborts, which the fuzzer reports.
// A frame that never comes back is the fuzzer's per-input timeout (scripts/fuzz.sh sets 10 s).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

namespace zarvoro_fuzz {

// The one place that picks the controllers every game fuzz target runs.
void installGame(zarvoroot::ZarvoMain& main);

class FuzzGame {
  public:
    static constexpr double kFrameTime = 1.0 / 60;
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;
    // Frames one input may step in all, so that no input runs for long.
    static constexpr int64_t kFrameBudget = 2000;

    FuzzGame();
    ~FuzzGame();
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    // Steps `n` frames of `dt` seconds each, within the budget.
    void frames(int64_t n, double dt = kFrameTime);
    // Steps `n` frames of one second each: the one-second timer ticks once per frame.
    void seconds(int64_t n) { frames(n, 1.0); }

    void onData(std::string_view text);
    // The simulated host's canned online duel, played as its first player ("uid" 10001, room 9, game 77),
    // then a frame.
    void startDuel();
    // The match-finished message, then three seconds of frames: a duel's ready-go is over and the clock runs.
    void finishMatch();

    // Plays the lines of `data` (see FuzzScript.h): marked lines drive engine and host, every other
    // line goes to `input`; a frame follows each event. Ends with two seconds of timer ticks.
    void play(std::string_view data, const std::function<void(std::string_view)>& input);

    // The operation ids handed out so far, the newest `limit` of them, oldest first.
    std::vector<int64_t> handedOutIds(size_t limit) const;

    engine::World& world() { return world_; }
    host::GameApp& host() { return host_; }
    zarvoroot::ZarvoMain& main() { return *main_; }

  private:
    void checkFrame(uint64_t framesBefore) const;
    // Any level may come in, so the board is held against the screen, not against its level.
    void checkBoard() const;

    engine::World world_;
    host::GameApp host_;
    std::unique_ptr<zarvoroot::ZarvoMain> main_;
    int64_t framesLeft_ = kFrameBudget;
};

// Aborts with the message on standard error.
[[noreturn]] void fail(const std::string& what);

}  // namespace zarvoro_fuzz
