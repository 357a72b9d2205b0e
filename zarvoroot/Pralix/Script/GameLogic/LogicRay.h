#pragma once
// Colour bombs in the match controller. A colour bomb of a batch fires rays at every candy of one
// colour; as each ray arrives its target explodes or becomes a special that explodes later, and the
// last arrival ends every colour bomb in flight. Two colour bombs swapped together sweep the board
// instead, in nine square rings around the cell the swipe started from.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

class LogicRay {
  public:
    // The number of rings of the sweep of two colour bombs.
    static constexpr int64_t kSweepRings = 9;

    explicit LogicRay(LogicController& controller) : c_(controller) {}

    // The screen has shown a colour bomb's charge: its rays are queued.
    void showRayShowFinish(const BeanBombInfoPtr& bombInfo);
    // One ray of the colour bomb has reached the cell.
    void candyRayFinish(const BeanBombInfoPtr& bombInfo, const BoardPosPtr& pos);
    // Ring `step` of the sweep around the cell is due.
    void RayToRayBombFinish(const BoardPosPtr& pos, int64_t step);
    // A colour of the match, from the seeded source.
    int64_t getRandCandyType();

    // The sweep runs from the swap of two colour bombs until its last ring.
    void startSweep() {
        sweeping_ = true;
        awaited_ = false;
    }
    bool isSweepRunning() const { return sweeping_; }
    // A look at the board at rest, put off while the sweep runs, is taken up again by its last ring when
    // nothing else carries the move on to a quiet board: the end of a game over, or the quiet board's
    // look for a move.
    void awaitSweepEnd() { awaited_ = awaited_ || sweeping_; }
    void clear() {
        sweeping_ = false;
        awaited_ = false;
        raysInFlight_ = 0;
    }

  private:
    // When nothing is left to carry the move on after the last ray, the cleared cells fall.
    void fallIfStalled();
    // The last ring has closed the sweep.
    void endSweep();

    LogicController& c_;
    bool sweeping_ = false;
    // Something waits for the end of the sweep to look at the board again.
    bool awaited_ = false;
    // The rays fired and not yet arrived, of every colour bomb.
    int64_t raysInFlight_ = 0;
};

}  // namespace zarvoroot
