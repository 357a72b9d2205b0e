#pragma once
// The start time of a timed node: the clock reading of its first tick, kept in the shared
// blackboard under the tree and node scopes, so that every person of a person scope shares it.
#include <cstdint>

#include "zarvoroot/common/script/trevik/BaseNode.h"

namespace zarvoroot::tvk {

// Whole seconds since the node's first tick; the first tick (or a stored 0) stores the reading.
int64_t secondsSinceStart(const BaseNode& node, Tick& tick);

}  // namespace zarvoroot::tvk
