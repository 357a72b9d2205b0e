#pragma once
// The base of the limiter and the repeaters: a bound `maxLoop` and a count of finished child runs
// kept in node memory, cleared by the init pass only.
#include <string>

#include "zarvoroot/common/script/trevik/Decorator.h"

namespace zarvoroot::tvk {

class LoopDecorator : public Decorator {
  public:
    // Child runs one tick may make, whatever the bound, so that the frame is never held.
    static constexpr int64_t kMaxRunsPerTick = 10000;

    LoopDecorator(std::string nodeName, const Json& properties, double defaultMaxLoop);
    void init(Tick& tick) override;

    double maxLoop;

  protected:
    static constexpr const char* kCount = "i";

    // Runs the child while the count is below the bound (or without bound) and its status is one
    // that `repeats`; a status that repeats adds 1 to the count. The child's last status, or
    // `notRun` when it did not run; RUNNING when the runs of this tick reach the cap.
    Status repeat(Tick& tick, Status notRun, bool (*repeats)(Status));

  private:
    bool warned_ = false;
};

}  // namespace zarvoroot::tvk
