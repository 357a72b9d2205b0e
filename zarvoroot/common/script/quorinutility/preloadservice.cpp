/*
 * Warms the material system with a general set of materials, then the outline group, then the
 * anti-aliasing group, all through the current world's resources.
 */
#include "zarvoroot/common/script/quorinutility/preloadservice.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::preloadservice {

namespace {

// Looked up on each call, so a current world must exist before any loader runs.
engine::MaterialSystem& materials() {
    return engine::World::current().resources().materials();
}

template <size_t N>
void preload(const std::array<const char*, N>& paths) {
    for (const char* path : paths) materials().preload(path);
}

}  // namespace

void Loading() {
    LOG("preloading materials");
    preload(kMaterials);
    LoadOutLine();
    LoadMlaa();
}

void LoadOutLine() {
    auto& m = materials();
    m.registerSlot(kOutlineInternalSlot, engine::SlotKind::Internal);
    for (const char* name : kOutlineSlots) m.registerSlot(name, engine::SlotKind::Uniform);
    preload(kOutlineMaterials);
}

void LoadMlaa() {
    auto& m = materials();
    // publish takes the id that registerSlot returns, so registration runs first.
    for (const char* name : kMlaaSlots) m.publish(name, m.registerSlot(name, engine::SlotKind::Uniform));
    preload(kMlaaMaterials);
}

}  // namespace zarvoroot::preloadservice
