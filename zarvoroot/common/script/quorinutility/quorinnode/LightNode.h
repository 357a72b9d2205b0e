#pragma once
// A light source on a transform node; it can cast shadows and hands out its two shadow cameras as
// camera-node views over its own node and transform.
#include <memory>
#include <utility>

#include "platform/engine/scene/Light.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"

namespace zarvoroot {

class LightNode : public TransNode {
  public:
    explicit LightNode(engine::LightKind lightType);

    void SetColor(const engine::Vec4& c);
    void SetLocalDirection(const engine::Vec3& d);
    void SetRange(float r);
    void SetLightAngle(float angle);
    void EnableShadowCaster(engine::ShadowKind shadowtype);
    void DisableShadowCaster();
    // The shadow camera and the transparent-shadow camera; made on the first call, the same two after.
    std::pair<CameraNode*, CameraNode*> GetShadowCamera();

    engine::LightComponent* light = nullptr;
    std::unique_ptr<CameraNode> shadowcamera, transparentshadowcamera;
};

}  // namespace zarvoroot
