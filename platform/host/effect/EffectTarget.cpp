/*
 * Keeps one lazily made person target per index, so asking again for an index gives the same
 * object until clear destroys it and leaves earlier pointers dangling.
 */
#include "platform/host/effect/EffectTarget.h"

#include <string>

#include "platform/engine/World.h"

namespace host {

PersonTarget* EffectTarget::CreateTarget(int index) {
    if (index < 1 || index > kMaxPersons) {
        if (auto* w = engine::World::currentOrNull()) {
            w->log().error("face effect: no person target " + std::to_string(index));
        }
        return nullptr;
    }
    // Index 1 lies in slot 0; the range check above keeps the cast from wrapping.
    auto& slot = persons_[static_cast<size_t>(index - 1)];
    if (!slot) slot = std::make_unique<PersonTarget>(factories_);
    return slot.get();
}

PersonTarget* EffectTarget::GetTarget(int index) const {
    if (index < 1 || index > kMaxPersons) return nullptr;
    return persons_[static_cast<size_t>(index - 1)].get();
}

void EffectTarget::clear() {
    for (auto& p : persons_) p.reset();
}

}  // namespace host
