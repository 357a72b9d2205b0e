#pragma once
// An inverse-kinematics rig over a skeleton's joints. Joints, limits, effectors, targets, root and links
// are recorded and checked against the skeleton's joint names; no solver runs.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Components.h"

namespace engine {

class SkeletonComponent;

class KinematicsComponent : public Component {
  public:
    explicit KinematicsComponent(const SkeletonComponent* skeleton)
        : Component(ComponentKind::Other), skeleton_(skeleton) {}

    struct Joint {
        Vec3 rotationLow{0.0f}, rotationHigh{0.0f};
    };

    // Each answers false for a joint the skeleton lacks (or, for the rest, one not made a joint here).
    bool createJoint(const std::string& name, const Vec3& low, const Vec3& high);
    bool createEffector(const std::string& name);
    bool setTarget(const std::string& effector, const Vec3& target);
    bool setRootJoint(const std::string& name);
    bool linkJoints(const std::string& a, const std::string& b);
    // Needs a root; a rig built once stays built.
    bool buildKinematics();
    // One solver step; false until built.
    bool updateKinematics();

    const std::map<std::string, Joint>& joints() const { return joints_; }
    const std::map<std::string, Vec3>& targets() const { return targets_; }
    const std::vector<std::string>& effectors() const { return effectors_; }
    const std::string& root() const { return root_; }
    const std::vector<std::pair<std::string, std::string>>& links() const { return links_; }
    bool built() const { return built_; }
    int steps() const { return steps_; }

  private:
    bool skeletonHas(const std::string& name) const;
    bool isJoint(const std::string& name) const { return joints_.count(name) != 0; }

    const SkeletonComponent* skeleton_;
    std::map<std::string, Joint> joints_;
    std::map<std::string, Vec3> targets_;
    std::vector<std::string> effectors_;
    std::string root_;
    std::vector<std::pair<std::string, std::string>> links_;
    bool built_ = false;
    int steps_ = 0;
};

}  // namespace engine
