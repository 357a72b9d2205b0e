#pragma once
// The screen widget of a two-dimensional bone animation: size x global scale with the image widget's
// first-show rule, a draw layer, named animations started from the bind pose, a per-frame update that
// tells an owner of each finished animation, and rotations for mirroring and turning.
#include <optional>
#include <string>

#include "zarvoroot/common/script/base/render/NodeUtils.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SpineNode.h"

namespace zarvoroot {

// An object told of the end of an animation by its name.
class AnimationOwner {
  public:
    virtual ~AnimationOwner() = default;
    virtual void animationFinish(const std::string& name) = 0;
};

class BaseSpineNode : public SpineNode {
  public:
    BaseSpineNode();

    // z is forced to 0.
    void SetLocalPosition(const engine::Vec3& pos) override;
    void SetLayer(double layer);
    void SetLayerFix(const engine::Vec3& pos, double scale = 1);
    void SetBindBox(const engine::Aabb& box);
    const engine::Aabb& GetBindBox() const;
    void SetShow(bool show) override;
    void SetCull(bool iscull);
    // From the bind pose; an empty name does nothing. Shows the widget.
    void startAnimation(const std::string& name, bool loop, double delayInterval = 0);
    void hide();
    // Not owned; nullptr removes it.
    void setAnimationCallBack(AnimationOwner* owner) { cb = owner; }
    // The engine's status; a hidden widget advances nothing and answers done without telling its owner.
    engine::AnimationStatus updateAnimation(double dt);
    // Each replaces the whole rotation; pi when no angle is given.
    void setXRotation(std::optional<double> angle = std::nullopt);
    void setYRotation(std::optional<double> angle = std::nullopt);
    void setZRotation(std::optional<double> angle = std::nullopt);
    void setScale(double wScale, double hScale);

    using TransNode::SetLocalPosition;

    engine::Vec3 spine_size{1, 1, 1};
    bool _scale_updated = false;
    std::optional<engine::Vec3> _pos;
    std::optional<std::string> nowAnimationName;
    AnimationOwner* cb = nullptr;
    DrawLayer drawlayer;

  private:
    void rotate(const engine::Vec3& axis, std::optional<double> angle);
};

}  // namespace zarvoroot
