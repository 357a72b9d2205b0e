/*
 * Makes one engine camera component, attaches it to the transform node and forwards each operation
 * to it. The class keeps no copy of projection, view or position, so the getters read what the
 * component holds at the moment of the call. The decisions left here are the default resolution,
 * the null test for post effects and the choice between the engine's long and short projection
 * forms.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"

#include "platform/engine/World.h"

namespace zarvoroot {

CameraNode::CameraNode(std::optional<engine::Vec2> resolution) {
    auto& world = engine::World::current();
    // The window size is read at construction; nothing in this class passes a later change on to
    // the camera.
    camera = world.createComponent<engine::CameraComponent>(resolution ? *resolution : world.windowSize());
    AttachComponent(camera);
}

// Unlike the post-effect calls, this one has no null test: the pointer goes to the component as it
// is.
void CameraNode::AttachRenderTarget(engine::RenderTarget* target) {
    camera->attachRenderTarget(target);
}

// Attaching and detaching both ask the wrapper for its entity at the time of the call, so the
// wrapper must return the same entity both times for the two calls to match.
void CameraNode::AttachPostEffect(const PostEffectSource* effect) {
    if (effect) camera->attachPostEffect(effect->GetPostEffect());
}

void CameraNode::DetachPostEffect(const PostEffectSource* effect) {
    if (effect) camera->detachPostEffect(effect->GetPostEffect());
}

void CameraNode::Activate() {
    camera->activate();
}
void CameraNode::Deactivate() {
    camera->deactivate();
}
void CameraNode::SetSequence(int s) {
    camera->setSequence(s);
}
int CameraNode::GetSequence() const {
    return camera->sequence();
}
void CameraNode::AddLayerMask(uint32_t mask) {
    camera->addLayerMask(mask);
}
void CameraNode::EraseLayerMask(uint32_t mask) {
    camera->eraseLayerMask(mask);
}

void CameraNode::CreateRealCameraProjection(float nearPlane, float farPlane) {
    camera->createRealCameraProjection(nearPlane, farPlane);
}

void CameraNode::CreatePerspectiveProjection(float angle, float aspect, std::optional<float> nearPlane,
                                             std::optional<float> farPlane) {
    // The planes count only as a pair: with nearPlane = 0.1 and no farPlane, the 0.1 is dropped.
    if (nearPlane && farPlane)
        camera->createPerspectiveProjection(angle, aspect, *nearPlane, *farPlane);
    else
        camera->createPerspectiveProjection(angle, aspect);
}

void CameraNode::CreateOrthographiProjection(float width, float height, std::optional<float> nearPlane,
                                             std::optional<float> farPlane) {
    // As with the perspective form, one plane given alone is ignored.
    if (nearPlane && farPlane)
        camera->createOrthographicProjection(width, height, *nearPlane, *farPlane);
    else
        camera->createOrthographicProjection(width, height);
}

void CameraNode::LookAt(const engine::Vec3& pos, const engine::Vec3& at, const engine::Vec3& up) {
    camera->lookAt(pos, at, up);
}

void CameraNode::SetPosition(const engine::Vec3& p) {
    camera->setPosition(p);
}
void CameraNode::SetForward(const engine::Vec3& f) {
    camera->setForward(f);
}
float CameraNode::GetNear() const {
    return camera->nearPlane();
}
float CameraNode::GetFar() const {
    return camera->farPlane();
}
engine::Vec3 CameraNode::GetForward() const {
    return camera->forward();
}
engine::Vec3 CameraNode::GetUp() const {
    return camera->up();
}
engine::Vec3 CameraNode::GetPosition() const {
    return camera->position();
}
engine::Mat4 CameraNode::GetView() const {
    return camera->view();
}
engine::Mat4 CameraNode::GetProject() const {
    return camera->project();
}
engine::Mat4 CameraNode::GetViewProj() const {
    return camera->viewProj();
}

std::pair<engine::Vec3, engine::Vec3> CameraNode::PickRay(const engine::Vec2& point) const {
    return camera->pickRay(point);
}

bool CameraNode::isVisible(const engine::Aabb& box) const {
    return camera->isVisible(box);
}
bool CameraNode::Recalculate() {
    return camera->recalculate();
}
engine::RenderTarget* CameraNode::CreateRenderTarget() {
    return camera->createRenderTarget();
}
engine::Vec2 CameraNode::GetCameraResolution() const {
    return camera->resolution();
}

}  // namespace zarvoroot
