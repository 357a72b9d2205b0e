/*
 * Starts again from the first child on every tick; without children it gives SUCCESS.
 */
#include "zarvoroot/common/script/trevik/composites/Sequence.h"

namespace zarvoroot::tvk {

Status Sequence::tick(Tick& tick) {
    for (BaseNode* c : children) {
        Status s = c->_execute(tick);
        if (s != Status::SUCCESS) return s;
    }
    return Status::SUCCESS;
}

}  // namespace zarvoroot::tvk
