/*
 * Sends the blur centre as a fraction of the view and the scale multiplied by a small constant.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/radialblur.h"

namespace zarvoroot::posteffect {

int radialblur::Initialize(engine::RenderHost& host, engine::Vec2 s) {
    // Stored first, because SetBlurCenter divides by it: (400, 300) in an 800 by 600 view gives
    // (0.5, 0.5).
    size = s;
    BlurCenter = s * 0.5f;
    BlurScale = engine::Vec1(0.0f);
    RegisterUniforms({"UNIFORM_BLUR_CENTER", "UNIFORM_BLUR_SCALE"});
    BLUR_CENTER = slots["UNIFORM_BLUR_CENTER"];
    BLUR_SCALE = slots["UNIFORM_BLUR_SCALE"];
    MakeRenderObject(host, kMaterial);
    SetBlurCenter(BlurCenter);
    SetBlurScale(BlurScale);
    return Queue;
}

void radialblur::Resizeview(engine::Vec2 s) {
    size = s;
    SetBlurCenter(s * 0.5f);
}

void radialblur::SetBlurCenter(engine::Vec2 center) {
    Send("UNIFORM_BLUR_CENTER", center / size);
}

void radialblur::SetBlurScale(engine::Vec1 scale) {
    // A scale of 100 gives 0.018.
    Send("UNIFORM_BLUR_SCALE", scale.x * kScaleFactor);
}

}  // namespace zarvoroot::posteffect
