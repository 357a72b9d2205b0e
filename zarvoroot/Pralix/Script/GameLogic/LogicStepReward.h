#pragma once
// The match controller's answers to the animations that run beside a move: the step reward that turns
// the steps left after a won game into striped candies one after the other, the landing of collect
// flights on the goal panel, and the ends of the box and grass animations that start such flights.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

class LogicStepReward {
  public:
    explicit LogicStepReward(LogicController& controller) : c_(controller) {}

    // Shows the next chosen reward cell; false when none is waiting.
    bool showStepReward();
    // The reward at the cell has left the step counter: one step is used, the next reward starts.
    void stepRewardStep1Finish(const BoardPosPtr& pos);
    // The reward has reached the cell: its candy becomes a striped candy worth 1000 points, with its
    // own blast pending.
    void stepRewardStep2Finish(const BoardPosPtr& pos);
    // A collect flight of the kind (1 candy, 2 obstacle, 3 grass, 4 box) and type has landed.
    void showCollectFinish(int64_t collectType, int64_t type);
    void boxScaleAniDidFinish(const BoardPosPtr& pos);
    void grassShowDidFinish(const BoardPosPtr& pos);

  private:
    LogicController& c_;
};

}  // namespace zarvoroot
