/*
 * Gives each wrapper a new engine entity, unless it is built as a view of an existing one, and
 * forwards attaching and detaching to it, doing nothing while `node` is null.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/VirtualNode.h"

#include "platform/engine/World.h"

namespace zarvoroot {

VirtualNode::VirtualNode() : node(engine::World::current().createEntity()) {}

void VirtualNode::AttachComponent(engine::Component* com) {
    if (node) node->attachComponent(com);
}

void VirtualNode::AttachNode(VirtualNode& input) {
    if (node) node->attachChild(input.node);
}

void VirtualNode::DetachNode(VirtualNode& input) {
    if (node) node->detachChild(input.node);
}

}  // namespace zarvoroot
