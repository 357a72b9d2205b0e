#pragma once
// The match controller's one-second clock: it spends the time limit and ends the game when the time is
// used up, warns by sound and vibration in the last ten seconds, and shows an idle player a move hint
// and a highlight of a few plain candies. While explosions animate, nothing counts.
#include <cstdint>
#include <functional>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

class LogicTimer {
  public:
    // Seconds of idleness after which the hint and the highlight come.
    static constexpr double kIdleSeconds = 3;
    // The countdown warning covers the last seconds up to this many.
    static constexpr int64_t kCountDownFrom = 10;
    static constexpr int64_t kCountDownLast = 3;
    static constexpr double kCountDownVibrationMs = 1000;
    // Draws of a highlight cell before giving up, and the most cells one highlight draws.
    static constexpr int kHighlightDraws = 50;
    static constexpr int64_t kHighlightMaxCells = 4;
    // The hint shows the n-th successful move test, n from the wall-clock seconds modulo this.
    static constexpr int64_t kHintRanks = 20;

    // The move test and the display of a hint that the idle hint uses; by default the controller's.
    using MoveTest = std::function<std::pair<bool, BombListPtr>(const BoardPosPtr&, const BoardPosPtr&)>;
    using ShowMoveTip = std::function<void(const BoardPosPtr&, const BoardPosPtr&, const BombListPtr&)>;

    explicit LogicTimer(LogicController& controller);

    // One tick; `interval` is the seconds since the last one.
    void timerHandle(double interval);
    // One cell for the idle highlight: a plain candy outside the hint, or nothing.
    BoardPosPtr showOpEffectPos() const;
    // The warning of the last seconds: a sound, and at the first of them a vibration.
    void showCountDown(int64_t remainingTime);

    void setMoveHooks(MoveTest test, ShowMoveTip show);

  private:
    void runClock(double interval);
    // Ends the game whose time is used up, won or not as its goals say.
    void timeIsUp();
    void showHint();
    void showHighlight();
    // True while a move is still on its way to a still board (its end-of-move check decides then).
    bool isMoveResolving() const;

    LogicController& c_;
    MoveTest moveTest_;
    ShowMoveTip showMoveTip_;
};

}  // namespace zarvoroot
