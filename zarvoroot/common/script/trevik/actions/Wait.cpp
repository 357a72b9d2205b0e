/*
 * Turns the wait into seconds at construction and compares it with the node's elapsed time at each
 * tick.
 */
#include "zarvoroot/common/script/trevik/actions/Wait.h"

#include "zarvoroot/common/script/trevik/StartTime.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

Wait::Wait(const Json& props) : Action("Wait") {
    properties = props;
    parameters["milliseconds"] = 0;
    const double ms = numberProperty("milliseconds", 0);
    limit = ms / 1000;
    title = "Wait " + numberText(ms) + "ms";
}

Status Wait::tick(Tick& tick) {
    const int64_t elapsed = secondsSinceStart(*this, tick);
    // Strictly greater: 2000 ms gives limit 2, so 2 still runs and 3 succeeds.
    return static_cast<double>(elapsed) > limit ? Status::SUCCESS : Status::RUNNING;
}

}  // namespace zarvoroot::tvk
