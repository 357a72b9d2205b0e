/*
 * Keeps one start reading per tree and node in the shared blackboard and measures from it.
 */
#include "zarvoroot/common/script/trevik/StartTime.h"

#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"

namespace zarvoroot::tvk {

int64_t secondsSinceStart(const BaseNode& node, Tick& tick) {
    constexpr const char* kKey = "startTime";
    const int64_t now = clockSeconds();
    const int64_t* start = tick.blackboard->getAs<int64_t>(kKey, tick.tree->id, &node.id);
    // A stored 0 counts as not started. With 100 stored and the clock at 103, the result is 3.
    if (!start || *start == 0) {
        tick.blackboard->set(kKey, now, tick.tree->id, &node.id);
        return 0;
    }
    return now - *start;
}

}  // namespace zarvoroot::tvk
