/*
 * Keeps a bone animation's transform, visibility and playback in step. startAnimation resets the
 * skeleton, queues a named animation and shows the widget; updateAnimation then has to be called
 * with the elapsed time to advance it and report its end to cb. The size lives in spine_size and
 * reaches the transform multiplied by the global scale.
 */
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

#include <numbers>

#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

namespace {
float globalScale() {
    return static_cast<float>(baseConstants().globalscale);
}
}  // namespace

BaseSpineNode::BaseSpineNode() {
    // The bone-animation node makes no cached position and scale; the widget starts them at the default.
    position = engine::Vec3(0.0f);
    scale = engine::Vec3(0.0f);
    TransNode::SetLocalScale(spine_size * globalScale());
    render->setDynamicBatching(true);
    SetCull(false);
}

void BaseSpineNode::SetLocalPosition(const engine::Vec3& pos) {
    _pos = engine::Vec3(pos.x, pos.y, 0);
    TransNode::SetLocalPosition(*_pos);
}

void BaseSpineNode::SetLayer(double layer) {
    NodeUtils::SetLayer(*this, layer);
}

void BaseSpineNode::SetLayerFix(const engine::Vec3& pos, double s) {
    NodeUtils::SetLayerFix(*this, pos, s);
}

void BaseSpineNode::SetBindBox(const engine::Aabb& box) {
    render->setBindBox(box);
}

const engine::Aabb& BaseSpineNode::GetBindBox() const {
    return render->bindBox();
}

void BaseSpineNode::SetShow(bool show) {
    // A widget built before the global scale was set still carries the earlier factor; the first
    // show afterwards applies the current one, once.
    if (baseConstants().globalscale_set && show && !_scale_updated) {
        TransNode::SetLocalScale(spine_size * globalScale());
        _scale_updated = true;
    }
    SpineNode::SetShow(show);
}

void BaseSpineNode::SetCull(bool iscull) {
    RenderNode::setRenderProperty(*render, engine::render_property::kCull, iscull);
}

void BaseSpineNode::startAnimation(const std::string& name, bool loop, double delayInterval) {
    // Returning before ClearAnimation leaves a running animation untouched.
    if (name.empty()) return;
    nowAnimationName = name;
    ClearAnimation();
    // The bind pose is restored before the new animation is queued, so bones that it doesn't move
    // keep nothing from the previous one.
    BindPose();
    PushAnimation(name, loop, delayInterval);
    SetShow(true);
}

void BaseSpineNode::hide() {
    ClearAnimation();
    SetShow(false);
}

engine::AnimationStatus BaseSpineNode::updateAnimation(double dt) {
    // After hide, callers get Done here without a callback; nowAnimationName still holds the last
    // name.
    if (!isshow) return engine::AnimationStatus::Done;
    const engine::AnimationStatus status = UpdateAnimation(dt);
    if (status == engine::AnimationStatus::Done && cb) cb->animationFinish(nowAnimationName.value_or(""));
    return status;
}

void BaseSpineNode::rotate(const engine::Vec3& axis, std::optional<double> angle) {
    // The angle is in radians. The default pi about y takes (x, y, z) to (-x, y, -z), which
    // mirrors a flat figure left to right.
    TransNode::SetLocalRotation(glm::angleAxis(static_cast<float>(angle.value_or(std::numbers::pi)), axis));
}

void BaseSpineNode::setXRotation(std::optional<double> angle) {
    rotate({1, 0, 0}, angle);
}
void BaseSpineNode::setYRotation(std::optional<double> angle) {
    rotate({0, 1, 0}, angle);
}
void BaseSpineNode::setZRotation(std::optional<double> angle) {
    rotate({0, 0, 1}, angle);
}

void BaseSpineNode::setScale(double wScale, double hScale) {
    spine_size = engine::Vec3(static_cast<float>(wScale), static_cast<float>(hScale), 1);
    // With a global scale of 1.5, setScale(2, 0.5) gives the node (3, 0.75, 1.5).
    TransNode::SetLocalScale(spine_size * globalScale());
}

}  // namespace zarvoroot
