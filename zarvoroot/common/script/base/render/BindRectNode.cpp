/*
 * Attaches a hit rectangle to a node and tests pixels against whichever rectangle the node's
 * _bindbox holds at that moment.
 */
#include "zarvoroot/common/script/base/render/BindRectNode.h"

#include "platform/engine/World.h"
#include "platform/engine/input/TouchRect.h"

namespace zarvoroot {

BindRectNode::BindRectNode(VirtualNode& rootnode, const engine::Vec2& size,
                           std::optional<engine::Vec2> offset)
    : _node(&rootnode) {
    auto* rect = engine::World::current().createComponent<engine::TouchRectComponent>();
    rootnode.AttachComponent(rect);
    rootnode._bindbox = rect;
    const engine::Vec2 o = offset.value_or(engine::Vec2(0.0f));
    // A size of 100 by 40 with offset (10, 0) spans -40 to 60 in x and -20 to 20 in y.
    rect->setRect(-size / 2.0f + o, size / 2.0f + o);
}

bool BindRectNode::isInBound(const engine::Vec2& pixel) const {
    return _node && _node->_bindbox && _node->_bindbox->intersects(pixel);
}

}  // namespace zarvoroot
