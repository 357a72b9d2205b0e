/*
 * Repeats on SUCCESS; the default bound of -1 sets no limit.
 */
#include "zarvoroot/common/script/trevik/decorators/RepeatUntilFailure.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

RepeatUntilFailure::RepeatUntilFailure(const Json& properties)
    : LoopDecorator("RepeatUntilFailure", properties, -1) {
    title = "Repeat Until Failure";
}

Status RepeatUntilFailure::tick(Tick& tick) {
    // Once the stored count has reached maxLoop, the tick gives ERROR.
    return repeat(tick, Status::ERROR, [](Status s) { return s == Status::SUCCESS; });
}

}  // namespace zarvoroot::tvk
