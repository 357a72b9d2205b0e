#pragma once
// Bloom: the bright parts of the scene, drawn at a quarter of the view size and blurred there by three
// horizontal and one vertical Gaussian pass, combined with the scene.
#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/PostEffectScript.h"

namespace zarvoroot::posteffect {

class bloom : public engine::PostEffectScript {
  public:
    static constexpr const char* kLuminance = "comm:documents/material/luminance.material";
    static constexpr const char* kGaussianBlur = "comm:documents/material/gaussianblur.material";
    static constexpr const char* kCombine = "comm:documents/material/combine.material";

    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    int Queue = 500;
    engine::RenderObject* RoLumi = nullptr;
    engine::RenderObject* RoGuassX = nullptr;
    engine::RenderObject* RoGuassY = nullptr;
    engine::RenderObject* RoCombine = nullptr;
    engine::FrameTarget* Rt1 = nullptr;
    engine::FrameTarget* Rt2 = nullptr;
    engine::SlotId COMBINE_WEIRHT = 0, GAUSSIAN_STEP = 0, LUMINACE_THRESHOLD = 0, GAUSSUAN_COORDNATE = 0;

  private:
    // Two texels of the quarter-size target, in texture coordinates of a view of that size.
    void SetSteps(engine::Vec2 size);
};

}  // namespace zarvoroot::posteffect
