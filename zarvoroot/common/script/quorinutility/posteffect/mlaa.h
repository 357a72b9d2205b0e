#pragma once
// Morphological anti-aliasing of the camera's own image: a gamma-converting copy, edge detection,
// blending weights and neighbourhood blending over three targets of the first view size.
#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/PostEffectScript.h"

namespace zarvoroot::posteffect {

class mlaa : public engine::PostEffectScript {
  public:
    static constexpr const char* kPrefix = "comm:/documents";
    static constexpr const char* kSimpleGamma = "/material/simplegamma.material";
    static constexpr const char* kEdgeDetection = "/material/edgedetection.material";
    static constexpr const char* kBlendWeight = "/material/blendweight.material";
    static constexpr const char* kNeighborBlend = "/material/neighborblend.material";
    // The precomputed area map the blending-weight stage looks its weights up in.
    static constexpr const char* kAreaMap = "comm:documents/material/areamap.png";

    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    int Queue = 310;
    engine::RenderObject* simplecopygamma = nullptr;
    engine::RenderObject* edgeDection = nullptr;
    engine::RenderObject* blendweight = nullptr;
    engine::RenderObject* neighborblend = nullptr;
    engine::FrameTarget* Rt1 = nullptr;
    engine::FrameTarget* Rt2 = nullptr;
    engine::FrameTarget* Rt3 = nullptr;
    engine::Texture* areaMap = nullptr;

  private:
    void SetPixelSize(engine::Vec2 size);
};

}  // namespace zarvoroot::posteffect
