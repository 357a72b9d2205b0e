#pragma once
// Image files and pixel streams as engine textures: PNG files decoded with libpng into RGBA pixels, and
// textures that show a stream. Safe to call from worker services.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/render/TextureStream.h"

namespace engine {

// Options of an image or stream texture: automatic format, no mipmaps, linear filtering, the given
// wrapping in both directions and usage.
TextureOptions wrappedOptions(TextureWrap wrap, TextureUsage usage = TextureUsage::Static);

// The RGBA pixels of a PNG file's contents, alpha multiplied in when asked; nothing when it is no PNG.
std::optional<TextureStream> decodePng(const std::string& data, bool premultiply = false);

// A texture loaded from an image file on the calling thread, as the resources load pictures, by the
// premultiplied-alpha loader when asked; its decoded pixels are kept as its source when asked.
Texture* loadImageTexture(Resources& resources, const std::string& path, const TextureOptions& options,
                          bool keepSource = false, bool premultiply = false);

// A texture of the stream's size that shows the stream.
Texture* createStreamTexture(Resources& resources, std::shared_ptr<const TextureStream> stream,
                             const TextureOptions& options);

}  // namespace engine
