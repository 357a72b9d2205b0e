/*
 * Takes a texture from the resources, labels it by size, such as "buffer:64x32", and gives it
 * pixels to match, without reading a file.
 */
#include "platform/engine/render/EmptyTexture.h"

#include "platform/engine/assets/Resources.h"

namespace engine {

Texture* createEmptyTexture(Resources& resources, int width, int height) {
    Texture* t = resources.createTexture();
    TextureOptions options;
    options.wrapS = options.wrapT = TextureWrap::Clamp;
    t->assign("buffer:" + std::to_string(width) + "x" + std::to_string(height), width, height, true, options);
    t->image().resize(width, height);
    return t;
}

}  // namespace engine
