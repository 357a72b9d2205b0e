/*
 * Computes the byte size of a picture for each pixel layout and builds uniformly filled pictures
 * of that size.
 */
#include "platform/engine/render/ImageStream.h"

namespace engine {

size_t ImageStream::byteCount(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) return 0;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    switch (format) {
        case PixelFormat::Luminance8:
            return pixels;
        case PixelFormat::Rgba8:
            return pixels * 4;
        case PixelFormat::Yuv420: {
            // Two chroma planes at half size each way, rounded up for odd edges: 5 by 3 takes 15 +
            // 2 * (3 * 2) = 27 bytes.
            const size_t chroma =
                static_cast<size_t>((width + 1) / 2) * static_cast<size_t>((height + 1) / 2);
            return pixels + 2 * chroma;
        }
    }
    return 0;
}

ImageStream ImageStream::filled(int width, int height, PixelFormat format, uint8_t value) {
    ImageStream s;
    s.format = format;
    const size_t bytes = byteCount(width, height, format);
    // The empty result keeps the format, but its width and height stay 0.
    if (bytes == 0) return s;
    s.width = width;
    s.height = height;
    s.pixels.assign(bytes, value);
    return s;
}

}  // namespace engine
