/*
 * Starts again from the first child on every tick; without children it gives FAILURE.
 */
#include "zarvoroot/common/script/trevik/composites/Priority.h"

namespace zarvoroot::tvk {

Status Priority::tick(Tick& tick) {
    for (BaseNode* c : children) {
        Status s = c->_execute(tick);
        if (s != Status::FAILURE) return s;
    }
    return Status::FAILURE;
}

}  // namespace zarvoroot::tvk
