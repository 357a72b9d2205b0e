/*
 * Turns PNG bytes or ready pixel streams into textures that the resources own. An image loads in
 * two steps: the resources settle its size and whether it loads at all, and then, if the source is
 * to be kept, the file is read again and decoded. A failure in that second step still returns the
 * texture, only without a source.
 */
#include "platform/engine/assets/ImageFiles.h"

#include <png.h>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace engine {

TextureOptions wrappedOptions(TextureWrap wrap, TextureUsage usage) {
    TextureOptions o;
    o.usage = usage;
    o.autoFormat = true;
    o.mipmaps = false;
    o.wrapS = o.wrapT = wrap;
    o.minFilter = o.magFilter = TextureFilter::Linear;
    return o;
}

std::optional<TextureStream> decodePng(const std::string& data, bool premultiply) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return std::nullopt;
    // Pictures beyond this many pixels are not decoded.
    constexpr png_uint_32 kMaxPixels = 1u << 26;
    // The zero tests come first because the height is a divisor. Dividing avoids a 32-bit
    // overflow: 65536 by 65536 would multiply to 0, but here 65536 exceeds 67108864 / 65536 = 1024
    // and is refused.
    if (image.width == 0 || image.height == 0 || image.width > kMaxPixels / image.height) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    TextureStream s(static_cast<int>(image.width), static_cast<int>(image.height), 4);
    if (!png_image_finish_read(&image, nullptr, s.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Adding 127 rounds to the nearest value: colour 100 with alpha 129 gives (12900 + 127) / 255
    // = 51.
    if (premultiply)
        for (size_t i = 0; i + 3 < s.pixels.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                s.pixels[i + c] = static_cast<uint8_t>((s.pixels[i + c] * s.pixels[i + 3] + 127) / 255);
    return s;
}

Texture* loadImageTexture(Resources& resources, const std::string& path, const TextureOptions& options,
                          bool keepSource, bool premultiply) {
    Texture* t = resources.createTexture();
    TextureOptions o = options;
    o.premultipliedAlpha = premultiply;
    resources.loadTexture(*t, path, o);
    if (t->created() && keepSource) {
        // Pictures that only the catalogue lists have no pixels to keep.
        if (auto data = resources.files().read(path))
            if (auto pixels = decodePng(*data, premultiply))
                t->setSource(std::make_shared<const TextureStream>(std::move(*pixels)));
    }
    return t;
}

Texture* createStreamTexture(Resources& resources, std::shared_ptr<const TextureStream> stream,
                             const TextureOptions& options) {
    Texture* t = resources.createTexture();
    // The size is read before the stream is moved away below; a null stream gives 0 by 0.
    const int w = stream ? stream->width : 0, h = stream ? stream->height : 0;
    t->assign("", w, h, stream != nullptr, options);
    t->setSource(std::move(stream));
    return t;
}

}  // namespace engine
