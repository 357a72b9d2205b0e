/*
 * Keeps the pixel count equal to width times height, with negative sizes taken as 0.
 */
#include "platform/engine/render/Image.h"

#include <algorithm>

namespace engine {

void Image::resize(int width, int height, Rgba fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Image::fill(Rgba c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Image::copyFrom(const Image& source) {
    if (source.empty()) {
        fill({});
        return;
    }
    if (source.width_ == width_ && source.height_ == height_) {
        pixels_ = source.pixels_;
        return;
    }
    // Integer division picks the source pixel: from width 4 to width 2, columns 0 and 1 read
    // columns 0 and 2.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            set(x, y, source.at(x * source.width_ / width_, y * source.height_ / height_));
}

}  // namespace engine
