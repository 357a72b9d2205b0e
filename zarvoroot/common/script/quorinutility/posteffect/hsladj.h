#pragma once
// Hue, saturation and lightness adjustment; the owner sets degrees and percentages, sent when changed.
#include <optional>

#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class hsladj : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/hsladj.material";

    hsladj();
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    // Sends each field that differs from the value last sent.
    void UpdateParameters();

    int queue = 100;
    engine::Vec1 hueAdj{0}, satAdj{0}, lumAdj{0};
    std::optional<engine::Vec1> lastHueAdj, lastSatAdj, lastLumAdj;

  protected:
    void SendDue() override { UpdateParameters(); }
};

// The fraction of a turn, with the sign of the degrees: 450 gives 0.25, -90 gives -0.25.
float hueTurns(float degrees);

}  // namespace zarvoroot::posteffect
