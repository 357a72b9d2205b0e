/*
 * Keeps a replaceable image stream or a host texture id, and answers size queries from the stream
 * whenever there is one.
 */
#include "platform/engine/render/StreamTexture.h"

#include <utility>

namespace engine {

StreamTexture::StreamTexture(ImageStreamPtr stream, StreamTextureOptions options)
    : stream_(std::move(stream)), options_(options) {}

StreamTexture::StreamTexture(int64_t textureId, int width, int height)
    : textureId_(textureId), width_(width), height_(height) {}

// Counts every call, even with the same or a null stream, and leaves the created flag alone.
void StreamTexture::setStream(ImageStreamPtr stream) {
    stream_ = std::move(stream);
    ++repoints_;
}

bool StreamTexture::createResource() {
    created_ = stream_ != nullptr || textureId_.has_value();
    return created_;
}

int StreamTexture::width() const {
    return stream_ ? stream_->width : width_;
}

int StreamTexture::height() const {
    return stream_ ? stream_->height : height_;
}

}  // namespace engine
