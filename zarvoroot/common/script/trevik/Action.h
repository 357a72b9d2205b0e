#pragma once
// The base of leaf nodes that do work.
#include "zarvoroot/common/script/trevik/BaseNode.h"

namespace zarvoroot::tvk {

class Action : public BaseNode {
  public:
    explicit Action(std::string nodeName = "Action") : BaseNode(std::move(nodeName), ACTION) {}
};

}  // namespace zarvoroot::tvk
