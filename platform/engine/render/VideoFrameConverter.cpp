/*
 * Splits video frames into one texture stream per plane. setup works out the plane sizes from the
 * format and makes a zero-filled stream for each; putFrame then checks a frame against those sizes
 * and replaces the streams. Until a setup succeeds there are no planes and putFrame refuses every
 * frame.
 */
#include "platform/engine/render/VideoFrameConverter.h"

namespace engine {

bool VideoFrameConverter::setup(const VideoDescription& d) {
    // Cleared before any check, so a failed setup also drops the previous layout and its streams.
    planes_.clear();
    streams_.clear();
    if (d.width <= 0 || d.height <= 0) return false;
    // Half the size rounded up, so that odd sizes keep their last column and row: 5x3 gives 3x2.
    const int cw = (d.width + 1) / 2, ch = (d.height + 1) / 2;
    switch (d.format) {
        case VideoPixelFormat::I420:
            planes_ = {{d.width, d.height, 1}, {cw, ch, 1}, {cw, ch, 1}};
            break;
        case VideoPixelFormat::I444:
            planes_ = {{d.width, d.height, 1}, {d.width, d.height, 1}, {d.width, d.height, 1}};
            break;
        case VideoPixelFormat::I420SemiPlanar:
            // The second plane holds both chroma values of a pixel as two channels.
            planes_ = {{d.width, d.height, 1}, {cw, ch, 2}};
            break;
        case VideoPixelFormat::RGB:
            planes_ = {{d.width, d.height, 3}};
            break;
        case VideoPixelFormat::RGBA:
            planes_ = {{d.width, d.height, 4}};
            break;
        case VideoPixelFormat::Gray:
            planes_ = {{d.width, d.height, 1}};
            break;
        default:
            return false;
    }
    for (const Plane& p : planes_)
        streams_.push_back(std::make_shared<TextureStream>(p.width, p.height, p.channels));
    return true;
}

std::shared_ptr<const TextureStream> VideoFrameConverter::stream(int index) const {
    return index >= 0 && index < streamCount() ? streams_[index] : nullptr;
}

bool VideoFrameConverter::putFrame(const VideoFrame& frame) {
    if (planes_.empty() || frame.planes.size() != planes_.size()) return false;
    // Every plane is checked before any stream is replaced, so a refused frame changes nothing. A
    // 4x2 I420 frame needs planes of 8, 2 and 2 bytes.
    for (size_t i = 0; i < planes_.size(); ++i)
        if (frame.planes[i].size() != size_t(planes_[i].width) * planes_[i].height * planes_[i].channels)
            return false;
    for (size_t i = 0; i < planes_.size(); ++i) {
        // A new object rather than a write into the old one, so whoever still holds an earlier
        // stream keeps that frame's pixels.
        auto s = std::make_shared<TextureStream>();
        s->width = planes_[i].width;
        s->height = planes_[i].height;
        s->channels = planes_[i].channels;
        s->pixels = frame.planes[i];
        streams_[i] = std::move(s);
    }
    ++frames_;
    return true;
}

}  // namespace engine
