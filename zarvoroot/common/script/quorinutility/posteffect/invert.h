#pragma once
// Colour inversion blended by a percentage the owner sets, sent when changed.
#include <optional>

#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class invert : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/invert.material";

    invert() { BindField("blendFactor", blendFactor); }
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void UpdateParameters();

    int queue = 100;
    engine::Vec1 blendFactor{100};
    std::optional<engine::Vec1> lastBlendFactor;

  protected:
    void SendDue() override { UpdateParameters(); }
};

}  // namespace zarvoroot::posteffect
