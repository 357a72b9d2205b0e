#pragma once
// The end of a game in the match controller, once its result is decided: a won game first sets off
// every special candy left on the board, then turns every step left into a striped candy (the step
// reward), each stage running its explosions and falls to a still board and coming back here; only
// then, or at once for a game not won, the result with the game's statistics goes to the host. The
// result is sent once per game, and a stage starts only on a still board, so the callbacks, late
// collect flights and timer ticks that arrive after the game is decided make one chain.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"

namespace zarvoroot {

class LogicController;

class LogicGameEnd {
  public:
    explicit LogicGameEnd(LogicController& controller) : c_(controller) {}

    // The screen's end of the result animation, and every quiet board of a game already over.
    void showGameOverInfoFinish();
    // A new game: nothing sent, no reward begun.
    void reset();
    bool resultSent() const { return resultSent_; }

  private:
    // True while no explosion, fall, birth, ray, sweep, turntable or step reward has still to report
    // back. A swap does not count: its end is ignored once the game is over.
    bool isBoardStill() const;
    // A wrapped candy that went off once and still waits, because no fall came to it, goes on to its
    // second explosion in the final blasts instead of its first again.
    void goOnToSecondExplosions(const BombListPtr& specials);
    // Chooses the reward cells; false when no cell can take one.
    bool chooseRewardCells(int64_t steps);
    void sendResult(int64_t pass);

    LogicController& c_;
    bool resultSent_ = false;
    bool rewardBegun_ = false;
};

}  // namespace zarvoroot
