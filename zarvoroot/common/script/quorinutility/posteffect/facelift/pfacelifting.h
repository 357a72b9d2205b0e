#pragma once
// The drawing half of face reshaping: declares the face-warp material's slots with neutral values and
// draws the scene through that material over a 128 by 72 grid, which the material displaces around the
// landmarks the face reshaping driver writes every video frame.
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class pfacelifting : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/biggereyes.material";
    static constexpr int kGridColumns = 128;
    static constexpr int kGridRows = 72;

    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    int Queue = 200;
    engine::RenderObject* BigEye = nullptr;
    engine::TextureWrap WrapS = engine::TextureWrap::Clamp;
    engine::TextureWrap WrapT = engine::TextureWrap::Clamp;
    float aspect_ratio = 0;
};

}  // namespace zarvoroot::posteffect
