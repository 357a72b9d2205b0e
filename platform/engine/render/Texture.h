#pragma once
// An engine texture: where it was loaded from, its size in pixels and the options it was made with.
// Glyph textures of a text set also carry the text they hold, so that tests can read what is written.
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Components.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/TextureStream.h"

namespace engine {

struct TextureOptions {
    TextureUsage usage = TextureUsage::Static;
    bool autoFormat = true;
    bool mipmaps = false;
    TextureWrap wrapS = TextureWrap::Repeat;
    TextureWrap wrapT = TextureWrap::Repeat;
    TextureFilter minFilter = TextureFilter::Linear;
    TextureFilter magFilter = TextureFilter::Linear;
    int anisotropy = 1;
    bool srgb = false;
    bool premultipliedAlpha = false;  // loaded by the premultiplied-alpha file loader
};

class Texture {
  public:
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the last load made the texture.
    bool created() const { return created_; }
    const TextureOptions& options() const { return options_; }
    const std::string& text() const { return text_; }
    int loadCount() const { return loads_; }

    // Filled by the engine's resource store.
    void assign(std::string path, int width, int height, bool created, TextureOptions options) {
        path_ = std::move(path);
        width_ = width;
        height_ = height;
        created_ = created;
        options_ = options;
        ++loads_;
    }
    void setText(std::string t) { text_ = std::move(t); }

    // The wrap modes, horizontal then vertical; they can change after loading.
    std::pair<TextureWrap, TextureWrap> wrap() const { return {options_.wrapS, options_.wrapT}; }
    void setWrap(TextureWrap s, TextureWrap t) {
        options_.wrapS = s;
        options_.wrapT = t;
    }
    void setFilters(TextureFilter min, TextureFilter mag) {
        options_.minFilter = min;
        options_.magFilter = mag;
    }
    // Pixels, for textures the engine draws into (render targets); empty for pictures from files.
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    // The pixels the texture shows (a stream texture) or kept from its file (keep-source), if any.
    const std::shared_ptr<const TextureStream>& source() const { return source_; }
    void setSource(std::shared_ptr<const TextureStream> s) { source_ = std::move(s); }
    // Releases the texture's resources at once; the object stays, empty.
    void discard() {
        source_.reset();
        created_ = false;
        discarded_ = true;
    }
    bool discarded() const { return discarded_; }

  private:
    std::string path_;
    int width_ = 0, height_ = 0;
    bool created_ = false;
    TextureOptions options_;
    std::string text_;
    int loads_ = 0;
    Image image_;
    std::shared_ptr<const TextureStream> source_;
    bool discarded_ = false;
};

}  // namespace engine
