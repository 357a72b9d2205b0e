#pragma once
// The run of the memory composites: children before the recorded running child are skipped, a
// running child is recorded, any other end clears the record.
#include "zarvoroot/common/script/trevik/Composite.h"

namespace zarvoroot::tvk {

inline constexpr const char* kRunningChild = "runningChild";

// `goOn` is the status on which the run moves to the next child, and the result after the last.
Status runFromRecorded(Composite& node, Tick& tick, Status goOn);

}  // namespace zarvoroot::tvk
