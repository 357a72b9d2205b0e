/*
 * Records a rig in dependent steps, each refused with false when its prerequisite is absent:
 * joints need a skeleton joint of that name, effectors, root and links need joints, targets need
 * an effector, building needs a root, and stepping needs a built rig.
 */
#include "platform/engine/scene/Kinematics.h"

#include <algorithm>

#include "platform/engine/scene/Skeleton.h"

namespace engine {

bool KinematicsComponent::skeletonHas(const std::string& name) const {
    if (!skeleton_) return false;
    const auto& names = skeleton_->jointNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool KinematicsComponent::createJoint(const std::string& name, const Vec3& low, const Vec3& high) {
    if (!skeletonHas(name)) return false;
    // Creating a joint again replaces its limits.
    joints_[name] = {low, high};
    return true;
}

bool KinematicsComponent::createEffector(const std::string& name) {
    if (!isJoint(name)) return false;
    // A repeated effector still answers true but is listed once.
    if (std::find(effectors_.begin(), effectors_.end(), name) == effectors_.end()) effectors_.push_back(name);
    return true;
}

bool KinematicsComponent::setTarget(const std::string& effector, const Vec3& target) {
    if (std::find(effectors_.begin(), effectors_.end(), effector) == effectors_.end()) return false;
    targets_[effector] = target;
    return true;
}

bool KinematicsComponent::setRootJoint(const std::string& name) {
    if (!isJoint(name)) return false;
    root_ = name;
    return true;
}

bool KinematicsComponent::linkJoints(const std::string& a, const std::string& b) {
    if (!isJoint(a) || !isJoint(b) || a == b) return false;
    // Repeated links are kept, in the order made.
    links_.emplace_back(a, b);
    return true;
}

bool KinematicsComponent::buildKinematics() {
    if (root_.empty()) return false;
    built_ = true;
    return true;
}

bool KinematicsComponent::updateKinematics() {
    if (!built_) return false;
    // A step only advances the counter; no joint or target is touched.
    ++steps_;
    return true;
}

}  // namespace engine
