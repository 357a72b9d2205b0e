#pragma once
// Node classes by name: how a tree description's node names become nodes. The runtime's own
// registry holds the node bases and the built-in nodes; effects hand the loader registries of theirs.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/trevik/BaseNode.h"

namespace host {
class EffectTarget;
}

namespace zarvoroot::tvk {

using NodeFactory = std::unique_ptr<BaseNode> (*)(const Json& properties, host::EffectTarget* target);

class NodeRegistry {
  public:
    // Registers T, made from (properties, target) or from properties alone, under name.
    template <class T>
    void add(std::string name) {
        classes_[std::move(name)] = [](const Json& properties, host::EffectTarget* target) {
            if constexpr (std::is_constructible_v<T, const Json&, host::EffectTarget*>) {
                return std::unique_ptr<BaseNode>(std::make_unique<T>(properties, target));
            } else {
                (void)target;
                return std::unique_ptr<BaseNode>(std::make_unique<T>(properties));
            }
        };
    }

    // The factory registered under name, or nullptr.
    NodeFactory find(std::string_view name) const;
    std::vector<std::string> names() const;
    size_t size() const { return classes_.size(); }

    // The node bases and the seventeen built-in nodes, by class name.
    static const NodeRegistry& runtime();

  private:
    std::map<std::string, NodeFactory, std::less<>> classes_;
};

}  // namespace zarvoroot::tvk
