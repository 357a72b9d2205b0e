/*
 * Writes the empty-queue debug line outside the Queue template's header.
 */
#include "zarvoroot/common/script/base/Queue.h"

#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot::detail {

void queueEmpty() {
    debug_log("Error: The Queue is empty.");
}

}  // namespace zarvoroot::detail
