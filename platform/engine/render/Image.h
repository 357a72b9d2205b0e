#pragma once
// RGBA pixels, 8 bits a channel, rows from the top. Render targets and the textures the engine draws
// into hold one, so that what a copy produces can be compared pixel for pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba fill = {}) { resize(width, height, fill); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    void resize(int width, int height, Rgba fill = {});
    void fill(Rgba c);
    Rgba at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, Rgba c) { pixels_[static_cast<size_t>(y) * width_ + x] = c; }
    // The source scaled to this image's size by nearest sampling; an empty source clears to zero.
    void copyFrom(const Image& source);
    bool operator==(const Image&) const = default;

  private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace engine
