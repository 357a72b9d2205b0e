/*
 * Holds the loop shared by the repeaters: repeat reads the count, runs the child and stores the
 * new count once at the end.
 */
#include "zarvoroot/common/script/trevik/decorators/LoopDecorator.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

LoopDecorator::LoopDecorator(std::string nodeName, const Json& props, double defaultMaxLoop)
    : Decorator(std::move(nodeName)) {
    properties = props;
    maxLoop = numberProperty("maxLoop", defaultMaxLoop);
    parameters["maxLoop"] = defaultMaxLoop;
}

void LoopDecorator::init(Tick& tick) {
    remember(tick, kCount, int64_t{0});
    Decorator::init(tick);
}

Status LoopDecorator::repeat(Tick& tick, Status notRun, bool (*repeats)(Status)) {
    if (!child) return Status::ERROR;
    int64_t count = memoryCount(tick, kCount);
    Status result = notRun;
    // The count carries over between ticks: with maxLoop 3 and 2 stored, one more repeating run
    // ends the loop.
    for (int64_t runs = 0; maxLoop < 0 || static_cast<double>(count) < maxLoop; ++runs) {
        // Reaching the cap keeps the count, so the next tick carries on from it; the warning comes
        // once per node.
        if (runs == kMaxRunsPerTick) {
            if (!warned_) {
                warned_ = true;
                WARNING(name + ": stopped after " + std::to_string(kMaxRunsPerTick) + " runs in one tick");
            }
            result = Status::RUNNING;
            break;
        }
        result = child->_execute(tick);
        if (!repeats(result)) break;
        ++count;
    }
    remember(tick, kCount, count);
    return result;
}

}  // namespace zarvoroot::tvk
