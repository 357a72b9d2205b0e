#pragma once
// Moves the frame benchmarks play: a 9x9 board given cell by cell (no line of three and, but for the
// swipe, no move) and one swipe, from a plain line of three to the sweep of two colour bombs that
// clears and refills the whole board. A MovePlayer plays one such move on the whole system again and
// again, frame by frame, so that a benchmark can time one frame of it, or the swipe and all its frames.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/BenchGame.h"

namespace zarvoro_bench {

struct MoveScenario {
    std::string name;
    std::string_view board;
    int64_t row1, column1, row2, column2;
};

const std::vector<MoveScenario>& moveScenarios();
const MoveScenario* findMoveScenario(std::string_view name);

// What one frame of a move cost and what the screen was asked to do in it.
struct FrameTrace {
    double seconds = 0;                    // the least of the traced runs
    std::map<std::string, int64_t> calls;  // screen calls by name
    int64_t bombs = 0;                     // candies in the bomb lists shown
    int64_t drops = 0;                     // falls started
};

// Frame 0 is the frame stepped right after the swipe; the last one leaves the board still.
struct MoveTrace {
    std::vector<FrameTrace> frames;
    double swipeSeconds = 0;

    size_t busiest() const;
    // The frame whose cost is the median of the move's frames.
    size_t typical() const;
    // The frame that raises the end of the swap slide. The slide reaches the screen in the frame's drain
    // and the headless screen ends a one-stage animation in the same frame's update.
    std::optional<size_t> swapEnd() const;
    // The frame that shows the largest bomb list, and the one that starts the most falls.
    std::optional<size_t> largestBatch() const;
    std::optional<size_t> mostDrops() const;
    // "frame K of N:" and the frame's screen calls.
    std::string describe(size_t frame) const;
};

class MovePlayer {
  public:
    // Plays the move untimed until it plays the same way twice, so that every later game starts from the
    // same carried-over state.
    explicit MovePlayer(const MoveScenario& scenario, BenchGame::Screen screen = BenchGame::Screen::Headless);

    // A new game on the scenario's board; false when the level is refused.
    bool begin();
    // The swipe, timed.
    double swipe();
    // One frame, timed; the screen calls it made are counted in `trace` when given. The screen records
    // calls only for a traced frame, so a traced frame's time includes the recording.
    double frame(FrameTrace* trace = nullptr);
    bool still() const { return game_.still(); }
    // Steps untimed until the board is still; false when it does not come to rest.
    bool finish();
    // Like finish, and the number of frames it stepped; nothing when the board does not come to rest.
    std::optional<int64_t> settle();

    // The move traced: the first run counts each frame's screen calls, the other `runs - 1` time its
    // frames without recording (the fastest of them counts). A run with another number of frames makes
    // it empty.
    MoveTrace trace(int runs);

    BenchGame& game() { return game_; }
    // True on the real screen, where a move may take a few frames more or less from game to game.
    bool varies() const { return screen_ == BenchGame::Screen::Game; }

  private:
    const MoveScenario& scenario_;
    BenchGame::Screen screen_;
    std::string message_;
    BenchGame game_;
};

}  // namespace zarvoro_bench
