/*
 * Gives ERROR without a child; RUNNING, ERROR and NONE from the child come back as they are.
 */
#include "zarvoroot/common/script/trevik/decorators/Inverter.h"

namespace zarvoroot::tvk {

Status Inverter::tick(Tick& tick) {
    if (!child) return Status::ERROR;
    Status s = child->_execute(tick);
    if (s == Status::SUCCESS) return Status::FAILURE;
    if (s == Status::FAILURE) return Status::SUCCESS;
    return s;
}

}  // namespace zarvoroot::tvk
