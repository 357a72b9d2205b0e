/*
 * Registers the blend slot, creates the render object and sends the percentage as a fraction, so
 * the default 100 goes out as 1.0.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/invert.h"

namespace zarvoroot::posteffect {

int invert::Initialize(engine::RenderHost& host, engine::Vec2) {
    RegisterUniforms({"BLEND_FACTOR"});
    MakeRenderObject(host, kMaterial);
    UpdateParameters();
    return queue;
}

void invert::UpdateParameters() {
    SendChanged(blendFactor, lastBlendFactor, [&](engine::Vec1 v) { Send("BLEND_FACTOR", v.x * 0.01f); });
}

}  // namespace zarvoroot::posteffect
