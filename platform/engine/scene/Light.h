#pragma once
// A light source: what the bundle sets on it is stored for tests to read; nothing is lit.
// It owns the two cameras it renders shadows with.
#include "platform/engine/Components.h"

namespace engine {

enum class LightKind { Directional, Point, Spot, Ambient };
enum class ShadowKind { None, Hard, Soft };

class LightComponent : public Component {
  public:
    explicit LightComponent(LightKind kind) : Component(ComponentKind::Other), kind_(kind) {}

    LightKind lightKind() const { return kind_; }
    void setColor(const Vec4& c) { color_ = c; }
    const Vec4& color() const { return color_; }
    void setLocalDirection(const Vec3& d) { direction_ = d; }
    const Vec3& localDirection() const { return direction_; }
    void setRange(float r) { range_ = r; }
    float range() const { return range_; }
    void setLightAngle(float a) { angle_ = a; }
    float lightAngle() const { return angle_; }

    void enableShadowCaster(ShadowKind kind) { shadow_ = kind; }
    void disableShadowCaster() { shadow_ = ShadowKind::None; }
    bool castsShadows() const { return shadow_ != ShadowKind::None; }
    ShadowKind shadowKind() const { return shadow_; }

    CameraComponent* shadowCamera() { return &shadowCamera_; }
    CameraComponent* transparentShadowCamera() { return &transparentShadowCamera_; }

  private:
    LightKind kind_;
    Vec4 color_{1.0f};
    Vec3 direction_{0.0f, 0.0f, -1.0f};
    float range_ = 10.0f;
    float angle_ = 45.0f;
    ShadowKind shadow_ = ShadowKind::None;
    CameraComponent shadowCamera_;
    CameraComponent transparentShadowCamera_;
};

}  // namespace engine
