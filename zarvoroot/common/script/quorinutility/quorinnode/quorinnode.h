#pragma once
// The node package's registry: each class of the package under its name, in the package's order, so
// that code can make one by name. Every entry is a node class but PostEffect, which wraps a post-effect
// entity and is no scene node.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/VirtualNode.h"

namespace zarvoroot::quorinnode {

// What an entry makes: a scene node, or the post-effect wrapper.
using Made = std::variant<std::unique_ptr<VirtualNode>, std::unique_ptr<PostEffect>>;
using Factory = std::function<Made()>;

// The registered classes, in registration order.
const std::vector<std::pair<std::string, Factory>>& registry();
// A new object of the named class; nothing for a name that is not registered.
std::optional<Made> make(const std::string& name);
// A new node of the named node class; nullptr for a name that is not registered or names PostEffect.
std::unique_ptr<VirtualNode> create(const std::string& name);

}  // namespace zarvoroot::quorinnode
