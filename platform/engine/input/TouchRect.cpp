/*
 * Tests the point against the rectangle one axis at a time, using only the owner's position and
 * scale, so rotation has no effect.
 */
#include "platform/engine/input/TouchRect.h"

#include <algorithm>

#include "platform/engine/Entity.h"

namespace engine {

bool TouchRectComponent::intersects(const Vec2& point) const {
    const Entity* e = owner();
    const TransformComponent* t = e ? e->get<TransformComponent>() : nullptr;
    if (!t) return false;
    const Vec3 pos = t->worldPosition();
    const Vec3 scale = t->worldScale();
    for (int axis = 0; axis < 2; ++axis) {
        // A negative scale swaps the ends: position 100, scale -2 and range -10 to 30 give 120 and
        // 40.
        float a = pos[axis] + min_[axis] * scale[axis];
        float b = pos[axis] + max_[axis] * scale[axis];
        if (!(point[axis] >= std::min(a, b) && point[axis] <= std::max(a, b))) return false;
    }
    return true;
}

}  // namespace engine
