#pragma once
// A render target of the post-effect chain: a colour texture holding pixels, made current for the draws
// that follow, cleared, and read by later passes through its texture.
#include <string>

#include "platform/engine/render/Texture.h"
#include "platform/math/Math.h"

namespace engine {

class Renderer;

// How the engine may share a target's storage with others.
enum class SwapMark { A, B, Unique };

class FrameTarget {
  public:
    FrameTarget(Renderer& renderer, std::string name, SwapMark mark, Vec2 size);
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    const std::string& name() const { return name_; }
    SwapMark mark() const { return mark_; }
    Vec2 size() const { return size_; }
    // Takes a new size; the pixels are cleared.
    void resize(Vec2 size);

    // The following draws go into this target.
    void makeCurrent();
    void clearColor();
    // Colour, depth and stencil together.
    void clearAll();
    int colorClears() const { return colorClears_; }
    int fullClears() const { return fullClears_; }

    Texture* colorTexture() { return &color_; }
    const Texture* colorTexture() const { return &color_; }
    Image& pixels() { return color_.image(); }
    const Image& pixels() const { return color_.image(); }

  private:
    Renderer& renderer_;
    std::string name_;
    SwapMark mark_;
    Vec2 size_;
    Texture color_;
    int colorClears_ = 0, fullClears_ = 0;
};

}  // namespace engine
