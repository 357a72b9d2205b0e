/*
 * Hands out slot ids by name, counts registrations and looks up published slots, with the
 * constructor putting two predefined slots in place first.
 */
#include "platform/engine/render/MaterialSystem.h"

namespace engine {

MaterialSystem::MaterialSystem() {
    for (const char* name : {predefined_slot::kDiffuseTexture, predefined_slot::kPointColor}) {
        SlotId id = registerSlot(name, SlotKind::Uniform);
        // The engine's own registration is not counted, so these names start at 0 for
        // registrations().
        registrations_.erase(name);
        publish(name, id);
    }
}

SlotId MaterialSystem::registerSlot(const std::string& name, SlotKind kind) {
    ++registrations_[name];
    auto it = slots_.find(name);
    // A repeated name keeps the kind it was first registered with.
    if (it != slots_.end()) return it->second.id;
    // Ids start at 1 and follow the number of slots already held.
    SlotId id = static_cast<SlotId>(slots_.size()) + 1;
    slots_[name] = Slot{id, name, kind};
    return id;
}

const Slot* MaterialSystem::slot(const std::string& name) const {
    auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : &it->second;
}

int MaterialSystem::registrations(const std::string& name) const {
    auto it = registrations_.find(name);
    return it == registrations_.end() ? 0 : it->second;
}

std::optional<SlotId> MaterialSystem::published(const std::string& name) const {
    auto it = published_.find(name);
    if (it == published_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
