#pragma once
// Wraps the engine's two-dimensional bone-animation node: a skeleton with skins and named animations
// from an atlas and a skeleton file, drawn with one material, playing a queue of animations.
#include <string>

#include "platform/engine/scene/BoneAnimation.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class SpineNode : public TransNode {
  public:
    // Makes the engine's bone-animation node (not a plain scene node) and a transform for it.
    SpineNode();

    // Queues the atlas, the skeleton and the material, then creates the node's resource.
    bool CreateResource(const std::string& atlas, const std::string& skel, const std::string& material);
    void PushAnimation(const std::string& name, bool loop, double delay);
    void ClearAnimation();
    engine::AnimationStatus UpdateAnimation(double diff);
    void BindPose();
    bool SetSkin(const std::string& name);
    // The named bone, or nullptr.
    engine::Bone* FindBone(const std::string& name);
    // Reaches the render component's show property only when the value changes.
    virtual void SetShow(bool show);

    bool isshow = true;
    engine::RenderComponent* render = nullptr;
    engine::BoneAnimationComponent* spine = nullptr;

  private:
    SpineNode(engine::BoneAnimationNode made, engine::TransformComponent* transform);
};

}  // namespace zarvoroot
