/*
 * Repeats on FAILURE; the default bound of -1 sets no limit.
 */
#include "zarvoroot/common/script/trevik/decorators/RepeatUntilSuccess.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

RepeatUntilSuccess::RepeatUntilSuccess(const Json& properties)
    : LoopDecorator("RepeatUntilSuccess", properties, -1) {
    title = "Repeat Until Success";
}

Status RepeatUntilSuccess::tick(Tick& tick) {
    // Once the stored count has reached maxLoop, the tick gives ERROR.
    return repeat(tick, Status::ERROR, [](Status s) { return s == Status::FAILURE; });
}

}  // namespace zarvoroot::tvk
