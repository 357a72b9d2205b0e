#pragma once
// A skeleton with its key-frame animations on a node of its own, shared by the skinned meshes of a model;
// also animation retargeting, joints as transform-node views and an inverse-kinematics rig.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/AnimationStatus.h"
#include "platform/engine/scene/Kinematics.h"
#include "platform/engine/scene/Skeleton.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

// An animation of a skeleton: its key-frame file, frame count and whether it carries scale keys.
struct AnimationInfo {
    std::string name;
    int framecount = 0;
    bool hasscale = false;
};

class SkeletonNode : public TransNode {
  public:
    SkeletonNode();

    // The skeleton with at most one animation, whose frame count is recorded.
    void SetSkeletonAndAnims(const std::string& skeletonpath, const std::optional<AnimationInfo>& aniInfo);
    // The skeleton with a list of animations; `originalName` becomes the default one. No count is recorded.
    void SetSkeletonAndAnims2(const std::string& skeletonpath,
                              const std::optional<std::vector<AnimationInfo>>& aniInfo, bool hasScale,
                              const std::optional<std::string>& originalName);
    // Plays the second skeleton's animation on the first; the second animation's count is recorded.
    void SetRetargetSkeletonAndAnims(const std::string& skeletonpath, const AnimationInfo& aniInfo,
                                     const std::string& retarget_skeletonpath,
                                     const AnimationInfo& retarget_aniInfo);
    // Pairs of key-frame file and frame count; the first becomes the default animation, whatever
    // `defaultAnimation` says. No count is recorded.
    void CreateResource(const std::string& skeletonPath, int skeletonType,
                        const std::optional<std::string>& defaultAnimation,
                        const std::vector<std::pair<std::string, int>>& animationList);

    engine::AnimationStatus UpdateAnimation(double def);
    void SetLoop(bool loop);
    void Reset(std::optional<int> frame = std::nullopt);
    void Play();
    void Stop();
    void AttachNodeToJoint(const std::string& jointName, VirtualNode& other);
    // The start clamped up to 0 and, with a recorded count, the end down to count - 1.
    void SetAnimationInterval(int from, int to);
    std::optional<int> GetFrameCount() const { return framecount; }
    engine::SkeletonComponent* GetSkeletonComponent() const { return skeleton; }
    void AddRetarget(const SkeletonNode& target);

    // A transform-node view over the joint, made on the first request and kept for the node's life, so
    // every request for one name gives the same view; nothing, with an error line, for a joint the
    // skeleton lacks.
    TransNode* GetJoint(const std::string& name);
    const std::vector<std::string>& GetJointNames() const;
    const std::vector<std::string>& GetBoneRoots() const;

    // Makes the rig's component on first use.
    bool CreateJoint(const std::string& name, const engine::Vec3& rotlimlow, const engine::Vec3& rotlimup);
    // These need the component the first CreateJoint makes; before it they answer false.
    bool SetTarget(const std::string& name, const engine::Vec3& t);
    bool CreateEffector(const std::string& name);
    bool SetRootJoint(const std::string& name);
    bool LinkJoints(const std::string& j1, const std::string& j2);
    bool BuildKinematics();
    bool UpdateKinematics();

    engine::SkeletonComponent* skeleton = nullptr;
    std::optional<int> framecount;
    engine::KinematicsComponent* ik = nullptr;

  private:
    std::map<std::string, std::unique_ptr<TransNode>> joints_;
};

}  // namespace zarvoroot
