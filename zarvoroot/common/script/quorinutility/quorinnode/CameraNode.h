#pragma once
// A transform node carrying the engine's camera component; nearly every operation passes straight to it.
#include <cstdint>
#include <optional>
#include <utility>

#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

// What a camera needs of a post-effect wrapper: the engine entity that runs the effect.
class PostEffectSource {
  public:
    virtual ~PostEffectSource() = default;
    virtual engine::PostEffectEntity* GetPostEffect() const = 0;
};

class CameraNode : public TransNode {
  public:
    // Without a resolution the camera takes the engine's default, the window's size.
    explicit CameraNode(std::optional<engine::Vec2> resolution = std::nullopt);
    CameraNode(NodeView, engine::Entity* existing, engine::TransformComponent* transform,
               engine::CameraComponent* component)
        : TransNode(NodeView{}, existing, transform), camera(component) {}

    void AttachRenderTarget(engine::RenderTarget* target);
    // A missing wrapper is ignored.
    void AttachPostEffect(const PostEffectSource* effect);
    void DetachPostEffect(const PostEffectSource* effect);
    void Activate();
    void Deactivate();
    void SetSequence(int s);
    int GetSequence() const;
    void AddLayerMask(uint32_t mask);
    void EraseLayerMask(uint32_t mask);
    void CreateRealCameraProjection(float nearPlane, float farPlane);
    // Without both planes the engine's two-argument form is used, with its own planes.
    void CreatePerspectiveProjection(float angle, float aspect, std::optional<float> nearPlane = std::nullopt,
                                     std::optional<float> farPlane = std::nullopt);
    void CreateOrthographiProjection(float width, float height, std::optional<float> nearPlane = std::nullopt,
                                     std::optional<float> farPlane = std::nullopt);
    void LookAt(const engine::Vec3& pos, const engine::Vec3& at, const engine::Vec3& up);
    void SetPosition(const engine::Vec3& p);
    void SetForward(const engine::Vec3& f);
    float GetNear() const;
    float GetFar() const;
    engine::Vec3 GetForward() const;
    engine::Vec3 GetUp() const;
    engine::Vec3 GetPosition() const;
    engine::Mat4 GetView() const;
    engine::Mat4 GetProject() const;
    engine::Mat4 GetViewProj() const;
    // Origin and direction of the ray through a point given in -1..1 screen coordinates.
    std::pair<engine::Vec3, engine::Vec3> PickRay(const engine::Vec2& point) const;
    bool isVisible(const engine::Aabb& box) const;
    bool Recalculate();
    // The camera component itself; the engine node is `node`.
    engine::CameraComponent* GetNode() const { return camera; }
    engine::RenderTarget* CreateRenderTarget();
    engine::Vec2 GetCameraResolution() const;

    engine::CameraComponent* camera = nullptr;
};

}  // namespace zarvoroot
