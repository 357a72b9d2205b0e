/*
 * Makes a light component, forwards the light settings to it and wraps its two shadow cameras as
 * camera nodes on demand.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/LightNode.h"

#include "platform/engine/World.h"

namespace zarvoroot {

LightNode::LightNode(engine::LightKind lightType)
    : light(engine::World::current().createComponent<engine::LightComponent>(lightType)) {
    AttachComponent(light);
}

void LightNode::SetColor(const engine::Vec4& c) {
    light->setColor(c);
}
void LightNode::SetLocalDirection(const engine::Vec3& d) {
    light->setLocalDirection(d);
}
void LightNode::SetRange(float r) {
    light->setRange(r);
}
void LightNode::SetLightAngle(float angle) {
    light->setLightAngle(angle);
}
void LightNode::EnableShadowCaster(engine::ShadowKind shadowtype) {
    light->enableShadowCaster(shadowtype);
}
void LightNode::DisableShadowCaster() {
    light->disableShadowCaster();
}

std::pair<CameraNode*, CameraNode*> LightNode::GetShadowCamera() {
    // Both views are made together, so testing one is enough. This node owns them, and callers get
    // plain pointers that must not be deleted or outlive it.
    if (!shadowcamera) {
        // Views share the light's node and transform: moving a view moves the light.
        auto view = [&](engine::CameraComponent* cam) {
            // This constructor only stores the given camera, so no new camera component is created
            // or attached.
            return std::make_unique<CameraNode>(NodeView{}, node, trans, cam);
        };
        shadowcamera = view(light->shadowCamera());
        transparentshadowcamera = view(light->transparentShadowCamera());
    }
    return {shadowcamera.get(), transparentshadowcamera.get()};
}

}  // namespace zarvoroot
