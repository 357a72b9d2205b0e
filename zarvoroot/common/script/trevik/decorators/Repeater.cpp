#include "zarvoroot/common/script/trevik/decorators/Repeater.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

Repeater::Repeater(const Json& properties) : LoopDecorator("Repeater", properties, -1) {
    title = "Repeater " + numberText(maxLoop) + "x";
}

Status Repeater::tick(Tick& tick) {
    return repeat(tick, Status::SUCCESS,
                  [](Status s) { return s == Status::SUCCESS || s == Status::FAILURE; });
}

}  // namespace zarvoroot::tvk
