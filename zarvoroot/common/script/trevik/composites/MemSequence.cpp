/*
 * Clears the resume record on init and reset; in between, runFromRecorded moves past each child
 * that succeeds.
 */
#include "zarvoroot/common/script/trevik/composites/MemSequence.h"

#include "zarvoroot/common/script/trevik/composites/MemoryRun.h"

namespace zarvoroot::tvk {

void MemSequence::init(Tick& tick) {
    // 0 lies below the first position, so no child is skipped.
    remember(tick, kRunningChild, int64_t{0});
    Composite::init(tick);
}

void MemSequence::reset(Tick& tick) {
    remember(tick, kRunningChild, int64_t{0});
    Composite::reset(tick);
}

Status MemSequence::tick(Tick& tick) {
    return runFromRecorded(*this, tick, Status::SUCCESS);
}

}  // namespace zarvoroot::tvk
