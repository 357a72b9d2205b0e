#pragma once
// The engine's video-frame-to-texture converter: set up from a video description, it turns each frame
// fed to it into one texture stream per plane (three for I420 and I444, two for semi-planar I420, one
// for RGB, RGBA and gray). The streams are made anew for every frame.
#include <memory>
#include <vector>

#include "platform/engine/render/TextureStream.h"

namespace engine {

enum class VideoPixelFormat { I420, I444, I420SemiPlanar, RGB, RGBA, Gray, NV21Packed };
enum class ChromaOrder { UV, VU };
enum class ChannelOrder { RGB, BGR };
enum class ColorStandard { BT601, BT709, BT2020 };
enum class ColorRange { Full, Video };
enum class VideoRotation { None, R90, R180, R270 };
enum class VideoFlip { None, Horizontal, Vertical };

struct VideoDescription {
    VideoPixelFormat format = VideoPixelFormat::RGB;
    ChromaOrder chroma = ChromaOrder::UV;
    ChannelOrder channels = ChannelOrder::RGB;
    ColorStandard standard = ColorStandard::BT601;
    ColorRange range = ColorRange::Full;
    VideoRotation rotation = VideoRotation::None;
    VideoFlip flip = VideoFlip::None;
    int width = 0, height = 0;
};

// One frame: its planes in stream order, each rows of bytes without padding.
struct VideoFrame {
    std::vector<std::vector<uint8_t>> planes;
};

class VideoFrameConverter {
  public:
    // False for a size of 0 or less or a format the converter cannot split into planes.
    bool setup(const VideoDescription& description);
    int streamCount() const { return static_cast<int>(streams_.size()); }
    // The stream with that number, counted from 0, or nullptr.
    std::shared_ptr<const TextureStream> stream(int index) const;
    // False, keeping the last frame's streams, when the frame's planes do not fit the description.
    bool putFrame(const VideoFrame& frame);
    int framesPut() const { return frames_; }

  private:
    struct Plane {
        int width, height, channels;
    };
    std::vector<Plane> planes_;
    std::vector<std::shared_ptr<const TextureStream>> streams_;
    int frames_ = 0;
};

}  // namespace engine
