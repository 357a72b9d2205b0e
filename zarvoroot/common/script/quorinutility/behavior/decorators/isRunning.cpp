/*
 * Lets a parent treat a child still at work as a success; without a child it reports ERROR.
 */
#include "zarvoroot/common/script/quorinutility/behavior/decorators/isRunning.h"

namespace zarvoroot::behavior {

tvk::Status isRunning::tick(tvk::Tick& tick) {
    if (!child) return tvk::Status::ERROR;
    const tvk::Status s = child->_execute(tick);
    return s == tvk::Status::RUNNING ? tvk::Status::SUCCESS : s;
}

}  // namespace zarvoroot::behavior
