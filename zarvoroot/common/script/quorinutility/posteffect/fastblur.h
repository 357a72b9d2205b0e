#pragma once
// A separable Gaussian blur of variable strength: the strength sets both the number of iterations (one
// per 4 units) and the pixel step of each, shrinking by 4 pixels an iteration. Either direction can be
// switched off; with both off the scene is copied.
#include <optional>
#include <vector>

#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/PostEffectScript.h"

namespace zarvoroot::posteffect {

class fastblur : public engine::PostEffectScript {
  public:
    static constexpr const char* kGaussianBlur = "comm:documents/material/gaussianblur.material";
    static constexpr const char* kBlit = "comm:documents/material/imageblit.material";
    static constexpr float BLURRINESS_SCALER = 0.25f;
    // Iterations of one frame at most, however strong the blur.
    static constexpr int kMaxIterations = 64;

    fastblur();
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    // The pixel steps of this frame's iterations, from the strength `Blurriness` holds.
    std::vector<float> Schedule();

    int Queue = 500;
    // `Blurriness` is kept as it was set: a number or a one-component vector.
    bool Horizontal = true;
    bool Vertical = true;
    engine::Vec2 Stepsize{1, 1};
    float beginstep = 1;
    engine::Vec2 fbosize{0, 0};
    engine::RenderObject* RoGuassX = nullptr;
    engine::RenderObject* RoGuassY = nullptr;
    engine::RenderObject* Blit = nullptr;
    engine::FrameTarget* Rt1 = nullptr;
    engine::FrameTarget* Rt2 = nullptr;
    engine::SlotId GAUSSIAN_STEP = 0, GAUSSUAN_COORDNATE = 0;

  private:
    // The strength as set: a number, or the component of a one-component vector; 0 for anything else.
    double Strength() const;
    void ApplyStep(float pixels);
    void WriteSteps();
    void OneDirection(engine::Pipeline& pipeline, engine::RenderObject& blur, const std::vector<float>& steps,
                      engine::FrameTarget& Scene, engine::FrameTarget& Output);
    // The strength last reported as capped or not finite, so that a steady one is reported once.
    std::optional<double> reported_;
};

}  // namespace zarvoroot::posteffect
