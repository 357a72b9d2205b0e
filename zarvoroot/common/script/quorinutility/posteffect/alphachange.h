#pragma once
// Zoom, alpha and offset of the image; the owner writes the three slots through the node.
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class alphachange : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/alphachange.material";

    alphachange() { clearAll = true; }
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    // Makes the render object and sends zoom 1, alpha 1 and offset (0, 0).
    void CreateInitVal(engine::RenderHost& host, engine::Vec2 size);

    int Queue = 310;
};

}  // namespace zarvoroot::posteffect
