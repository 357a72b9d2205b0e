#pragma once
// An image stream: the pixels of one picture in a given layout, as services and cameras hand them over.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class PixelFormat { Luminance8, Rgba8, Yuv420 };

struct ImageStream {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Luminance8;
    std::vector<uint8_t> pixels;

    // Bytes a picture of that size and layout takes; 0 for a size that is not positive.
    static size_t byteCount(int width, int height, PixelFormat format);
    // A picture with every byte set to value.
    static ImageStream filled(int width, int height, PixelFormat format, uint8_t value);
};

using ImageStreamPtr = std::shared_ptr<const ImageStream>;

}  // namespace engine
