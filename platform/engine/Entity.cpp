/*
 * Links entities into a tree, changing a child's parent pointer and the parent's list together.
 */
#include "platform/engine/Entity.h"

#include <algorithm>

namespace engine {

void Entity::attachChild(Entity* child) {
    if (!child || child == this) return;
    // Leaving the old parent first keeps the child in one list only; attaching it again to the
    // same parent moves it to the end.
    if (child->parent_) child->parent_->detachChild(child);
    child->parent_ = this;
    children_.push_back(child);
}

void Entity::detachChild(Entity* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
}

void Entity::attachComponent(Component* c) {
    if (!c || std::find(components_.begin(), components_.end(), c) != components_.end()) return;
    c->setOwner(this);
    // Most entities carry two or three components: one block for them.
    if (components_.empty()) components_.reserve(3);
    components_.push_back(c);
}

}  // namespace engine
