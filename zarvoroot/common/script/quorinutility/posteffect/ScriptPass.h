#pragma once
// What the multi-pass post effects share: slot registration and the standard pass, one target filled
// from one input with one render object.
#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/RenderHost.h"

namespace zarvoroot::posteffect {

engine::SlotId RegisterSlot(const char* name, engine::SlotKind kind);

// Makes `target` current, clears its colour, binds the colour texture of `input` as the object's
// diffuse texture and draws. Further slots of the pass are written before.
void DrawPass(engine::Pipeline& pipeline, engine::FrameTarget& target, engine::RenderObject& object,
              engine::FrameTarget& input);

}  // namespace zarvoroot::posteffect
