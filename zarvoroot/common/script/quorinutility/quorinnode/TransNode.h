#pragma once
// A scene node with a transform; also makes the rigid-body and spring-joint components on request.
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/VirtualNode.h"

namespace zarvoroot {

class TransNode : public VirtualNode {
  public:
    TransNode();
    TransNode(NodeView, engine::Entity* existing, engine::TransformComponent* transform)
        : VirtualNode(NodeView{}, existing), trans(transform) {}

    // The components are copied into the cached `position`, which the transform then takes.
    virtual void SetLocalPosition(const engine::Vec3& pos);
    void SetLocalPosition(float x, float y, float z) { SetLocalPosition(engine::Vec3(x, y, z)); }
    virtual void SetLocalScale(const engine::Vec3& s);
    void SetLocalScale(float x, float y, float z) { SetLocalScale(engine::Vec3(x, y, z)); }
    void SetLocalRotation(const engine::Quat& r);

    // The cached position itself: changing it moves nothing until it is passed to SetLocalPosition.
    engine::Vec3& GetLocalPosition() { return position; }
    engine::Vec3 GetLocalScale() const;
    engine::Quat GetLocalRotation() const;
    engine::Mat4 GetWorldTransform() const;
    engine::Vec3 GetWorldScale() const;
    engine::Vec3 GetWorldPosition() const;
    engine::Quat GetWorldRotation() const;
    // Places the node in world space; the cached position becomes the local position that results.
    void SetWorldPosition(const engine::Vec3& wpos);

    // Makes the rigid body once; later calls change nothing.
    void RigidBodyComponent(const engine::CollisionShape& shape, float mass);
    // Makes the spring joint once, towards `other`'s engine node. Needs the rigid body: without it
    // nothing changes and std::runtime_error("sprint need rigid component") is thrown.
    void SpringJointComponent(VirtualNode& other, std::optional<engine::Vec3> anchor = std::nullopt);

    engine::Vec3 position{0.0f};
    engine::Vec3 scale{0.0f};
    engine::TransformComponent* trans = nullptr;
    engine::RigidBodyComponent* rigid = nullptr;
    engine::SpringJointComponent* spring = nullptr;
};

}  // namespace zarvoroot
