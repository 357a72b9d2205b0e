#pragma once
// The node package's registry: each node class under its name, in the package's order, so that code
// can make a node by name.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvoroot/common/script/quorinutility/quorinnode/VirtualNode.h"

namespace zarvoroot::quorinnode {

using Factory = std::function<std::unique_ptr<VirtualNode>()>;

// The registered classes, in registration order.
const std::vector<std::pair<std::string, Factory>>& registry();
// A new node of the named class, or nullptr for a name that is not registered.
std::unique_ptr<VirtualNode> create(const std::string& name);

}  // namespace zarvoroot::quorinnode
