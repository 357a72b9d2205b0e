/*
 * Child statuses are dropped, so even an ERROR stops nothing here.
 */
#include "zarvoroot/common/script/trevik/composites/Selector.h"

namespace zarvoroot::tvk {

Status Selector::tick(Tick& tick) {
    for (BaseNode* c : children) c->_execute(tick);
    return Status::NONE;
}

}  // namespace zarvoroot::tvk
