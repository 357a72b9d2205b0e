/*
 * Clears the resume record on init and reset; in between, runFromRecorded moves past each child
 * that fails.
 */
#include "zarvoroot/common/script/trevik/composites/MemPriority.h"

#include "zarvoroot/common/script/trevik/composites/MemoryRun.h"

namespace zarvoroot::tvk {

void MemPriority::init(Tick& tick) {
    // 0 lies below the first position, so no child is skipped.
    remember(tick, kRunningChild, int64_t{0});
    Composite::init(tick);
}

void MemPriority::reset(Tick& tick) {
    remember(tick, kRunningChild, int64_t{0});
    Composite::reset(tick);
}

Status MemPriority::tick(Tick& tick) {
    return runFromRecorded(*this, tick, Status::FAILURE);
}

}  // namespace zarvoroot::tvk
