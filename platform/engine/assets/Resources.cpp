/*
 * Decides what size a texture gets and owns the textures and text sets it hands out. A load tries
 * its sources in a fixed order, and the first that knows the path settles the result: the failing
 * list, the catalogue's pictures, then the file itself. Only the PNG header is examined here, so
 * damaged pixel data further on does not fail a load.
 */
#include "platform/engine/assets/Resources.h"

#include <cstdint>
#include <optional>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

// Width and height from a PNG's signature and header chunk; nothing for any other content.
std::optional<Vec2> pngSize(const std::string& data) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature takes 8 bytes, the chunk's length and type 4 each, then width and height 4
    // each: 24 in all.
    if (data.size() < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(data[i]) != kSignature[i]) return std::nullopt;
    if (data.compare(12, 4, "IHDR") != 0) return std::nullopt;
    auto word = [&](size_t at) {
        uint32_t v = 0;
        // The bytes run from the highest down: 0, 0, 1, 0 make 256. The cast keeps bytes above 127
        // from turning negative.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(data[at + i]);
        return v;
    };
    uint32_t w = word(16), h = word(20);
    // Up to 2^24 a float holds every whole number exactly.
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return std::nullopt;
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace

Texture* Resources::createTexture() {
    std::lock_guard lock(texturesMutex_);
    // Each texture has its own allocation, so pointers given out stay valid when the vector grows.
    textures_.push_back(std::make_unique<Texture>());
    return textures_.back().get();
}

bool Resources::loadTexture(Texture& texture, const std::string& path, const TextureOptions& options) {
    if (catalogue_.failing(path)) {
        texture.assign(path, 0, 0, false, options);
        return false;
    }
    if (const Vec2* size = catalogue_.picture(path)) {
        texture.assign(path, static_cast<int>(size->x), static_cast<int>(size->y), true, options);
        return true;
    }
    if (files_.exists(path)) {
        std::optional<Vec2> size;
        if (auto data = files_.read(path)) size = pngSize(*data);
        if (!size) {
            log_.error("texture file is no readable picture: " + path);
            texture.assign(path, 0, 0, false, options);
            return false;
        }
        texture.assign(path, static_cast<int>(size->x), static_cast<int>(size->y), true, options);
        return true;
    }
    reportMissing(path);
    const int d = static_cast<int>(AssetCatalogue::kDefaultPictureSize);
    texture.assign(path, d, d, true, options);
    return true;
}

TextSet* Resources::createTextSet(const std::string& font) {
    textSets_.push_back(std::make_unique<TextSet>(*this, font));
    return textSets_.back().get();
}

}  // namespace engine
