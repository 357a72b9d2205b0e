#pragma once
// A box that stands for a whole object made of several drawables (a model), in the object's space.
#include "platform/engine/Components.h"

namespace engine {

class BoundingBoxComponent : public Component {
  public:
    BoundingBoxComponent() : Component(ComponentKind::Other) {}
    void setBox(const Aabb& b) { box_ = b; }
    const Aabb& box() const { return box_; }

  private:
    Aabb box_;
};

}  // namespace engine
