#pragma once
// The base of leaf nodes that test something.
#include "zarvoroot/common/script/trevik/BaseNode.h"

namespace zarvoroot::tvk {

class Condition : public BaseNode {
  public:
    explicit Condition(std::string nodeName = "Condition") : BaseNode(std::move(nodeName), CONDITION) {}
};

}  // namespace zarvoroot::tvk
