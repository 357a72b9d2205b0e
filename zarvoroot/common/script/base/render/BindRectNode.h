#pragma once
// A hit rectangle on a node: an engine touch-rectangle component attached to the node's engine node and
// kept on the node wrapper, so a node has one live rectangle (a second one made for it takes over).
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/VirtualNode.h"

namespace zarvoroot {

class BindRectNode {
  public:
    // size: width and height; offset moves the rectangle's centre from the node's origin.
    BindRectNode(VirtualNode& rootnode, const engine::Vec2& size,
                 std::optional<engine::Vec2> offset = std::nullopt);

    // The test of the rectangle the node holds now, in screen pixels through its world transform.
    bool isInBound(const engine::Vec2& pixel) const;

    VirtualNode* _node = nullptr;
};

}  // namespace zarvoroot
