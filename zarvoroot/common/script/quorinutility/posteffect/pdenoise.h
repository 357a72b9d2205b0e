#pragma once
// Denoising; its pixel offsets follow the view size.
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class pdenoise : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/denoise.material";

    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override { _SetParam(size); }
    // Sends (1 / width, 1 / height).
    void _SetParam(engine::Vec2 size);

    int Queue = 100;
};

}  // namespace zarvoroot::posteffect
