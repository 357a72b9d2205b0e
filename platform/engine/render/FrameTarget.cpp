#include "platform/engine/render/FrameTarget.h"

#include <cmath>

#include "platform/engine/render/Renderer.h"

namespace engine {

FrameTarget::FrameTarget(Renderer& renderer, std::string name, SwapMark mark, Vec2 size)
    : renderer_(renderer), name_(std::move(name)), mark_(mark) {
    resize(size);
}

void FrameTarget::resize(Vec2 size) {
    // A size that is no whole number of pixels is rounded; the pixels exist only up to a sane bound.
    auto pixelsOf = [](float v) {
        if (!std::isfinite(v) || v < 1) return 1;
        return static_cast<int>(std::lround(std::min(v, Renderer::kMaxTargetSide)));
    };
    size_ = size;
    TextureOptions options;
    options.minFilter = color_.options().minFilter;
    options.magFilter = color_.options().magFilter;
    options.wrapS = options.wrapT = TextureWrap::Clamp;
    color_.assign("target:" + name_, pixelsOf(size.x), pixelsOf(size.y), true, options);
    color_.image().resize(color_.width(), color_.height());
}

void FrameTarget::makeCurrent() {
    renderer_.setCurrentTarget(this);
}

void FrameTarget::clearColor() {
    ++colorClears_;
    color_.image().fill({});
}

void FrameTarget::clearAll() {
    ++fullClears_;
    color_.image().fill({});
}

}  // namespace engine
