/*
 * Runs a composite's children from the position kept in node memory, and updates that record
 * before every return.
 */
#include "zarvoroot/common/script/trevik/composites/MemoryRun.h"

#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"

namespace zarvoroot::tvk {

Status runFromRecorded(Composite& node, Tick& tick, Status goOn) {
    auto record = [&](int64_t position) {
        tick.nodestage->set(kRunningChild, position, tick.tree->id, &node.id);
    };
    const int64_t* kept = tick.nodestage->getAs<int64_t>(kRunningChild, tick.tree->id, &node.id);
    const int64_t from = kept ? *kept : 0;
    for (size_t i = 0; i < node.children.size(); ++i) {
        // Positions count from 1, leaving 0 for no record. With 2 recorded, index 0 is skipped and
        // the run resumes at index 1.
        const auto position = static_cast<int64_t>(i) + 1;
        if (position < from) continue;
        Status s = node.children[i]->_execute(tick);
        if (s == goOn) continue;
        record(s == Status::RUNNING ? position : 0);
        return s;
    }
    record(0);
    return goOn;
}

}  // namespace zarvoroot::tvk
