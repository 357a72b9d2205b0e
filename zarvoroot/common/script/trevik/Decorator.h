#pragma once
// The base of nodes with a single child.
#include "zarvoroot/common/script/trevik/BaseNode.h"

namespace zarvoroot::tvk {

class Decorator : public BaseNode {
  public:
    explicit Decorator(std::string nodeName = "Decorator", BaseNode* nodeChild = nullptr)
        : BaseNode(std::move(nodeName), DECORATOR), child(nodeChild) {}

    std::span<BaseNode* const> links() const override { return {&child, child ? 1u : 0u}; }

    // Not owned: the tree owns its nodes.
    BaseNode* child = nullptr;
};

}  // namespace zarvoroot::tvk
