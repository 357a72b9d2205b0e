#pragma once
// The effect node classes by name, which the face-effect module's trees are loaded with.
#include "zarvoroot/common/script/trevik/NodeRegistry.h"

namespace zarvoroot::behavior {

// The thirty-two effect scopes, actions and conditions.
const tvk::NodeRegistry& effectNodes();

}  // namespace zarvoroot::behavior
