#include "zarvoroot/common/script/quorinutility/quorinnode/SkeletonNode.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

using engine::SkeletonFileRole;

SkeletonNode::SkeletonNode()
    : skeleton(engine::World::current().createComponent<engine::SkeletonComponent>()) {
    AttachComponent(skeleton);
}

void SkeletonNode::SetSkeletonAndAnims(const std::string& skeletonpath,
                                       const std::optional<AnimationInfo>& aniInfo) {
    if (!aniInfo) {
        skeleton->pushFile({skeletonpath, 0, SkeletonFileRole::Skeleton});
        skeleton->createResource();
        return;
    }
    const int kind = skeletonKind(aniInfo->hasscale);
    skeleton->pushFile({skeletonpath, kind, SkeletonFileRole::Skeleton});
    skeleton->pushFile({aniInfo->name, kind, SkeletonFileRole::Keyframes});
    skeleton->createResource();
    skeleton->setAnimationInterval(0, aniInfo->framecount - 1);
    framecount = aniInfo->framecount;
}

void SkeletonNode::SetSkeletonAndAnims2(const std::string& skeletonpath,
                                        const std::optional<std::vector<AnimationInfo>>& aniInfo,
                                        bool hasScale, const std::optional<std::string>& originalName) {
    if (!aniInfo) {
        SetSkeletonAndAnims(skeletonpath, std::nullopt);
        return;
    }
    const int kind = skeletonKind(hasScale);
    skeleton->pushFile({skeletonpath, kind, SkeletonFileRole::Skeleton});
    for (const auto& a : *aniInfo) {
        skeleton->pushFile({a.name, kind, SkeletonFileRole::Keyframes});
        skeleton->setAnimationInterval(0, a.framecount - 1);
    }
    skeleton->createResource();
    if (originalName) skeleton->setDefaultAnimation(*originalName);
}

void SkeletonNode::SetRetargetSkeletonAndAnims(const std::string& skeletonpath, const AnimationInfo& aniInfo,
                                               const std::string& retarget_skeletonpath,
                                               const AnimationInfo& retarget_aniInfo) {
    skeleton->pushRetarget({skeletonKind(aniInfo.hasscale), skeletonpath, aniInfo.name,
                            skeletonKind(retarget_aniInfo.hasscale), retarget_skeletonpath,
                            retarget_aniInfo.name});
    skeleton->createResource();
    skeleton->setAnimationInterval(0, retarget_aniInfo.framecount - 1);
    framecount = retarget_aniInfo.framecount;
}

void SkeletonNode::CreateResource(const std::string& skeletonPath, int skeletonType,
                                  const std::optional<std::string>&,
                                  const std::vector<std::pair<std::string, int>>& animationList) {
    skeleton->pushFile({skeletonPath, skeletonType, SkeletonFileRole::Skeleton});
    for (const auto& [path, count] : animationList) {
        skeleton->pushFile({path, skeletonType, SkeletonFileRole::Keyframes});
        skeleton->setAnimationInterval(0, count - 1);
    }
    skeleton->createResource();
    if (!animationList.empty()) skeleton->setDefaultAnimation(animationList.front().first);
}

engine::AnimationStatus SkeletonNode::UpdateAnimation(double def) {
    return skeleton->update(def);
}
void SkeletonNode::SetLoop(bool loop) {
    skeleton->setLoop(loop);
}
void SkeletonNode::Reset(std::optional<int> frame) {
    skeleton->reset(frame);
}
void SkeletonNode::Play() {
    skeleton->play();
}
void SkeletonNode::Stop() {
    skeleton->stop();
}
void SkeletonNode::AttachNodeToJoint(const std::string& jointName, VirtualNode& other) {
    skeleton->attachToJoint(jointName, other.node);
}

void SkeletonNode::SetAnimationInterval(int from, int to) {
    skeleton->setAnimationInterval(std::max(from, 0), framecount ? std::min(to, *framecount - 1) : to);
}

void SkeletonNode::AddRetarget(const SkeletonNode& target) {
    skeleton->addRetarget(target.skeleton);
}

TransNode* SkeletonNode::GetJoint(const std::string& name) {
    engine::Entity* joint = skeleton->joint(name);
    if (!joint) {
        ERROR("unkown joint with name '" + name + "'");
        return nullptr;
    }
    auto& view = joints_[name];
    if (!view)
        view = std::make_unique<TransNode>(NodeView{}, joint, joint->get<engine::TransformComponent>());
    return view.get();
}

const std::vector<std::string>& SkeletonNode::GetJointNames() const {
    return skeleton->jointNames();
}
const std::vector<std::string>& SkeletonNode::GetBoneRoots() const {
    return skeleton->boneRoots();
}

bool SkeletonNode::CreateJoint(const std::string& name, const engine::Vec3& low, const engine::Vec3& up) {
    if (!ik) {
        ik = engine::World::current().createComponent<engine::KinematicsComponent>(skeleton);
        AttachComponent(ik);
    }
    return ik->createJoint(name, low, up);
}

bool SkeletonNode::SetTarget(const std::string& name, const engine::Vec3& t) {
    return ik && ik->setTarget(name, t);
}
bool SkeletonNode::CreateEffector(const std::string& name) {
    return ik && ik->createEffector(name);
}
bool SkeletonNode::SetRootJoint(const std::string& name) {
    return ik && ik->setRootJoint(name);
}
bool SkeletonNode::LinkJoints(const std::string& j1, const std::string& j2) {
    return ik && ik->linkJoints(j1, j2);
}
bool SkeletonNode::BuildKinematics() {
    return ik && ik->buildKinematics();
}
bool SkeletonNode::UpdateKinematics() {
    return ik && ik->updateKinematics();
}

}  // namespace zarvoroot
