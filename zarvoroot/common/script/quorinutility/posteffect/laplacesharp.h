/*
 * Declares a single-pass effect that exposes its strength as a bound field and passes the view
 * size to the shader without keeping it in a member.
 */
#pragma once
// Laplacian sharpening; the strength (40 gives 1.0) is sent every frame.
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class laplacesharp : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/laplacesharp.material";

    laplacesharp() { BindField("sharpStrength", sharpStrength); }
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;

    int Queue = 310;
    // Divided by 40 on sending, so 20 gives 0.5.
    double sharpStrength = 0;

  protected:
    void SendDue() override;
};

}  // namespace zarvoroot::posteffect
