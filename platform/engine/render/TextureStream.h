#pragma once
// Pixels in memory: rows of 8-bit channels, top row first. Textures made from a stream show it, and a
// texture that keeps its source holds its decoded file as one.
#include <cstdint>
#include <vector>

namespace engine {

struct TextureStream {
    int width = 0, height = 0, channels = 4;
    std::vector<uint8_t> pixels;

    TextureStream() = default;
    TextureStream(int w, int h, int c) : width(w), height(h), channels(c), pixels(size_t(w) * h * c, 0) {}
    // The channels of one pixel; nothing is checked.
    uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * width + x) * channels; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * width + x) * channels; }
};

}  // namespace engine
