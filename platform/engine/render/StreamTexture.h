#pragma once
// A texture whose pixels are an image stream that its owner can re-point to a newer one, or that wraps a
// texture the host made on the GPU. Holders of the texture see the newest stream without asking again.
#include <cstdint>
#include <optional>

#include "platform/engine/Components.h"
#include "platform/engine/render/ImageStream.h"

namespace engine {

struct StreamTextureOptions {
    TextureUsage usage = TextureUsage::Dynamic;
    bool mipmaps = false;
    TextureWrap wrapS = TextureWrap::Clamp;
    TextureWrap wrapT = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Linear;
};

class StreamTexture {
  public:
    StreamTexture(ImageStreamPtr stream, StreamTextureOptions options);
    // Wraps the host's GPU texture of that id and size.
    StreamTexture(int64_t textureId, int width, int height);

    void setStream(ImageStreamPtr stream);
    const ImageStreamPtr& stream() const { return stream_; }
    int repoints() const { return repoints_; }

    bool createResource();
    bool created() const { return created_; }

    // The stream's size, or the wrapped texture's.
    int width() const;
    int height() const;
    std::optional<int64_t> textureId() const { return textureId_; }
    const StreamTextureOptions& options() const { return options_; }

  private:
    ImageStreamPtr stream_;
    StreamTextureOptions options_;
    std::optional<int64_t> textureId_;
    int width_ = 0, height_ = 0;
    int repoints_ = 0;
    bool created_ = false;
};

}  // namespace engine
