/*
 * Forwards local and world placement to the engine's transform component and creates physics
 * components on demand. Position and scale are also cached in the node, while the scale, rotation
 * and world getters read the transform itself. The spring joint depends on the rigid body, so
 * RigidBodyComponent has to be called first.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace zarvoroot {

TransNode::TransNode() : trans(engine::World::current().createComponent<engine::TransformComponent>()) {
    AttachComponent(trans);
}

void TransNode::SetLocalPosition(const engine::Vec3& pos) {
    position.x = pos.x;
    position.y = pos.y;
    position.z = pos.z;
    trans->setLocalPosition(position);
}

void TransNode::SetLocalScale(const engine::Vec3& s) {
    scale.x = s.x;
    scale.y = s.y;
    scale.z = s.z;
    trans->setLocalScale(scale);
}

void TransNode::SetLocalRotation(const engine::Quat& r) {
    trans->setLocalRotation(r);
}

engine::Vec3 TransNode::GetLocalScale() const {
    return trans->localScale();
}
engine::Quat TransNode::GetLocalRotation() const {
    return trans->localRotation();
}
engine::Mat4 TransNode::GetWorldTransform() const {
    return trans->worldMatrix();
}
engine::Vec3 TransNode::GetWorldScale() const {
    return trans->worldScale();
}
engine::Vec3 TransNode::GetWorldPosition() const {
    return trans->worldPosition();
}
engine::Quat TransNode::GetWorldRotation() const {
    return trans->worldRotation();
}

void TransNode::SetWorldPosition(const engine::Vec3& wpos) {
    trans->setWorldPosition(wpos);
    // Without this the cache would keep the old position, and editing GetLocalPosition() and
    // passing it back would move the node from there.
    position = trans->localPosition();
}

void TransNode::RigidBodyComponent(const engine::CollisionShape& shape, float mass) {
    // The first shape and mass stay in force; those of a later call are dropped.
    if (rigid) return;
    rigid = engine::World::current().createComponent<engine::RigidBodyComponent>();
    rigid->initialize(shape, mass);
    AttachComponent(rigid);
}

void TransNode::SpringJointComponent(VirtualNode& other, std::optional<engine::Vec3> anchor) {
    // Checked before anything is created, so a throw leaves the node as it was.
    if (!rigid) throw std::runtime_error("sprint need rigid component");
    if (spring) return;
    spring = engine::World::current().createComponent<engine::SpringJointComponent>();
    AttachComponent(spring);
    spring->connect(other.node, anchor);
}

}  // namespace zarvoroot
