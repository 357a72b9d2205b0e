/*
 * Stores stream textures by slot name; an emptied slot has no entry, so bound() never lists a null
 * texture.
 */
#include "platform/engine/render/StreamTextureSlots.h"

namespace engine {

void StreamTextureSlots::bind(const std::string& slot, std::shared_ptr<const StreamTexture> texture) {
    if (texture)
        slots_[slot] = std::move(texture);
    else
        slots_.erase(slot);
}

const std::shared_ptr<const StreamTexture>& StreamTextureSlots::texture(const std::string& slot) const {
    // The result is a reference, so the empty pointer must outlive the call.
    static const std::shared_ptr<const StreamTexture> none;
    auto it = slots_.find(slot);
    return it == slots_.end() ? none : it->second;
}

}  // namespace engine
