#pragma once
// The root of every scene node: one engine node, created and owned by the wrapper.
#include "platform/engine/Components.h"
#include "platform/engine/Entity.h"

namespace engine {
class TouchRectComponent;
}

namespace zarvoroot {

// Tag for a view over engine objects that another node owns: the fields are filled directly, nothing is made.
struct NodeView {};

class VirtualNode {
  public:
    VirtualNode();
    VirtualNode(NodeView, engine::Entity* existing) : node(existing) {}
    virtual ~VirtualNode() = default;
    VirtualNode(const VirtualNode&) = delete;
    VirtualNode& operator=(const VirtualNode&) = delete;

    void AttachComponent(engine::Component* com);
    // Hangs the engine node of `input` under this node, or takes it off again.
    void AttachNode(VirtualNode& input);
    void DetachNode(VirtualNode& input);

    engine::Entity* node = nullptr;
    // The node's live hit rectangle, set by the hit rectangle made for it last.
    engine::TouchRectComponent* _bindbox = nullptr;
};

}  // namespace zarvoroot
