#pragma once
// Per-channel scale and offset of the image, sampled with its own wrap modes; everything is sent every
// frame, and the input's wrap modes are put back after the draw.
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class rgbseperate : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:/documents/material/rgbseperate.material";

    rgbseperate();
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override { UpdateSize(size); }
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    void SetScaleR(float x, float y) { ScaleR = {x, y}; }
    void SetScaleG(float x, float y) { ScaleG = {x, y}; }
    void SetScaleB(float x, float y) { ScaleB = {x, y}; }
    void SetOffsetR(float x, float y) { OffsetR = {x, y}; }
    void SetOffsetG(float x, float y) { OffsetG = {x, y}; }
    void SetOffsetB(float x, float y) { OffsetB = {x, y}; }
    // Stores both modes; the border flags follow them.
    void SetWrap(engine::TextureWrap s, engine::TextureWrap t);
    void UpdateSize(engine::Vec2) {}

    int Queue = 320;
    // The engine's wrap modes by number (a field the owner may set); an unknown number counts as clamp
    // to border.
    double WrapS = static_cast<double>(engine::TextureWrap::Border);
    double WrapT = static_cast<double>(engine::TextureWrap::Border);
    engine::Vec2 UseBorder{1, 1};
    engine::Vec2 ScaleR{1, 1}, ScaleG{1, 1}, ScaleB{1, 1};
    engine::Vec2 OffsetR{0, 0}, OffsetG{0, 0}, OffsetB{0, 0};
};

}  // namespace zarvoroot::posteffect
