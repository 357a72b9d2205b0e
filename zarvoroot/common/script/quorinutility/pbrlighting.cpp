/*
 * Registers each listed name as a uniform slot in the current world's material system, then
 * publishes the resulting id under that name.
 */
#include "zarvoroot/common/script/quorinutility/pbrlighting.h"

#include "platform/engine/World.h"

namespace zarvoroot::pbrlighting {

void Initialize() {
    auto& materials = engine::World::current().resources().materials();
    for (const char* name : kSlots)
        materials.publish(name, materials.registerSlot(name, engine::SlotKind::Uniform));
}

}  // namespace zarvoroot::pbrlighting
