/*
 * Treats a render component's engine textures and its separately stored stream textures as one
 * slot, with the engine texture taking precedence when both are present.
 */
#include "platform/engine/render/SlotTexture.h"

#include "platform/engine/Components.h"
#include "platform/engine/render/StreamTexture.h"
#include "platform/engine/render/Texture.h"

namespace engine {

int SlotTexture::width() const {
    return texture_ ? texture_->width() : stream_ ? stream_->width() : 0;
}

int SlotTexture::height() const {
    return texture_ ? texture_->height() : stream_ ? stream_->height() : 0;
}

void bindTexture(RenderComponent& render, const std::string& slot, const SlotTexture& texture) {
    // setTexture is called only to set a texture or to remove one already there; a null stream
    // then erases the slot's stream entry.
    if (render.texture(slot) || texture.texture()) render.setTexture(slot, texture.texture());
    render.streamTextures().bind(slot, texture.stream());
}

SlotTexture boundTexture(const RenderComponent& render, const std::string& slot) {
    if (Texture* t = render.texture(slot)) return t;
    return render.streamTextures().texture(slot);
}

}  // namespace engine
