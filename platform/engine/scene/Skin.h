#pragma once
// Binds a drawable to a skeleton; only the binding and its scale flag are recorded.
#include "platform/engine/Components.h"

namespace engine {

class SkeletonComponent;

class SkinComponent : public Component {
  public:
    SkinComponent() : Component(ComponentKind::Other) {}
    void setHasScale(bool s) { hasScale_ = s; }
    bool hasScale() const { return hasScale_; }
    void bind(SkeletonComponent* s) { skeleton_ = s; }
    SkeletonComponent* skeleton() const { return skeleton_; }

  private:
    bool hasScale_ = false;
    SkeletonComponent* skeleton_ = nullptr;
};

}  // namespace engine
