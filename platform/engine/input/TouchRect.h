#pragma once
// The engine's touch-rectangle component: a rectangle in its node's space, tested against a point in
// screen pixels (from the window centre, y up) through the node's world position and scale.
#include "platform/engine/Components.h"

namespace engine {

class TouchRectComponent : public Component {
  public:
    TouchRectComponent() : Component(ComponentKind::Other) {}

    void setRect(const Vec2& min, const Vec2& max) {
        min_ = min;
        max_ = max;
    }
    const Vec2& min() const { return min_; }
    const Vec2& max() const { return max_; }
    // Whether the point lies in the rectangle as the owner's world transform carries it (edges included);
    // false without an owner and for a point that is not a number.
    bool intersects(const Vec2& point) const;

  private:
    Vec2 min_{0.0f}, max_{0.0f};
};

}  // namespace engine
