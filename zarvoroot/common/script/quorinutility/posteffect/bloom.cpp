/*
 * Runs a chain of passes over two quarter-size targets that take turns as input and output.
 * Initialize makes the render objects and both targets, and Process uses all of them, so
 * Initialize must come first. The blur steps depend on the view size and are therefore sent again
 * on a resize.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/bloom.h"

#include "zarvoroot/common/script/quorinutility/posteffect/ScriptPass.h"

namespace zarvoroot::posteffect {

int bloom::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    COMBINE_WEIRHT = RegisterSlot("COMBINE_WEIRHT", engine::SlotKind::Uniform);
    GAUSSIAN_STEP = RegisterSlot("GAUSSIAN_STEP", engine::SlotKind::Uniform);
    LUMINACE_THRESHOLD = RegisterSlot("LUMINACE_THRESHOLD", engine::SlotKind::Uniform);
    GAUSSUAN_COORDNATE = RegisterSlot("GAUSSUAN_COORDNATE", engine::SlotKind::Internal);
    const engine::Vec2 quarter = size / 4.0f;
    RoLumi = host.createRenderObject(kLuminance);
    RoLumi->setValue("LUMINACE_THRESHOLD", engine::Vec1(1.0f));
    RoGuassX = host.createRenderObject(kGaussianBlur);
    // A second object of the same material, so that each keeps the step of its own axis.
    RoGuassY = host.createRenderObject(kGaussianBlur);
    SetSteps(size);
    RoCombine = host.createRenderObject(kCombine);
    RoCombine->setValue("COMBINE_WEIRHT", engine::Vec2(1, 2));
    Rt1 = host.createTarget(engine::SwapMark::A, quarter);
    Rt2 = host.createTarget(engine::SwapMark::B, quarter);
    return Queue;
}

void bloom::SetSteps(engine::Vec2 size) {
    // A view of 800 x 400 has a quarter of 200 x 100, which gives a step of (0.01, 0.02).
    const engine::Vec2 step = engine::Vec2(2, 2) / (size / 4.0f);
    RoGuassX->setValue("GAUSSIAN_STEP", engine::Vec2(step.x, 0));
    RoGuassY->setValue("GAUSSIAN_STEP", engine::Vec2(0, step.y));
}

void bloom::Resizeview(engine::Vec2 size) {
    // Before Initialize there is no object to write to.
    if (RoGuassX) SetSteps(size);
}

void bloom::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                    engine::FrameTarget& Output) {
    DrawPass(pipeline, *Rt1, *RoLumi, Scene);
    // Each pass reads one target and fills the other; after four blurs the result is back in Rt1,
    // which the combine pass reads.
    DrawPass(pipeline, *Rt2, *RoGuassX, *Rt1);
    DrawPass(pipeline, *Rt1, *RoGuassY, *Rt2);
    DrawPass(pipeline, *Rt2, *RoGuassX, *Rt1);
    DrawPass(pipeline, *Rt1, *RoGuassX, *Rt2);
    RoCombine->setValue(engine::RenderObject::kGlossinessTexture, Rt1->colorTexture());
    DrawPass(pipeline, Output, *RoCombine, Scene);
}

}  // namespace zarvoroot::posteffect
