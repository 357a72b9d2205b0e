#pragma once
// Radial blur around a centre; the scale is sent every frame, the centre when set and on resize.
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class radialblur : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/radialblur.material";
    static constexpr float kScaleFactor = 0.00018f;

    radialblur() { BindField("BlurScale", BlurScale); }
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    // Back to the middle of the new view.
    void Resizeview(engine::Vec2 size) override;
    // `center` in pixels of the last size stored.
    void SetBlurCenter(engine::Vec2 center);
    void SetBlurScale(engine::Vec1 scale);

    int Queue = 100;
    engine::Vec2 size{0.0f};
    engine::Vec2 BlurCenter{0.0f};
    engine::Vec1 BlurScale{0.0f};
    engine::SlotId BLUR_CENTER = 0, BLUR_SCALE = 0;

  protected:
    void SendDue() override { SetBlurScale(BlurScale); }
};

}  // namespace zarvoroot::posteffect
