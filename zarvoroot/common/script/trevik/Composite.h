#pragma once
// The base of nodes with an ordered list of children.
#include <vector>

#include "zarvoroot/common/script/trevik/BaseNode.h"

namespace zarvoroot::tvk {

class Composite : public BaseNode {
  public:
    explicit Composite(std::string nodeName = "Composite", std::vector<BaseNode*> nodeChildren = {})
        : BaseNode(std::move(nodeName), COMPOSITE), children(std::move(nodeChildren)) {}

    std::span<BaseNode* const> links() const override { return children; }

    // Not owned: the tree owns its nodes.
    std::vector<BaseNode*> children;
};

}  // namespace zarvoroot::tvk
