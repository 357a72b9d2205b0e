/*
 * Helpers for script effects: one registers a material slot in the current world, the other draws
 * an object over a cleared target with the input frame as its diffuse texture.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/ScriptPass.h"

#include "platform/engine/World.h"

namespace zarvoroot::posteffect {

engine::SlotId RegisterSlot(const char* name, engine::SlotKind kind) {
    return engine::World::current().resources().materials().registerSlot(name, kind);
}

void DrawPass(engine::Pipeline& pipeline, engine::FrameTarget& target, engine::RenderObject& object,
              engine::FrameTarget& input) {
    target.makeCurrent();
    target.clearColor();
    object.setValue(engine::RenderObject::kDiffuseTexture, input.colorTexture());
    object.draw(pipeline);
}

}  // namespace zarvoroot::posteffect
