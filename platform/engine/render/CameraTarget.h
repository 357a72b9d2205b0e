#pragma once
// The two-dimensional render targets cameras draw into: a colour texture that has the target's size and
// swap mark, a clear colour, a viewport and an optional depth-stencil buffer. A target's pixels are made at
// its first clear, so the targets of cameras that never draw cost no memory.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/engine/render/FrameTarget.h"

namespace engine {

class Renderer;

struct CameraTargetDescription {
    Vec2 size{0.0f};
    SwapMark mark = SwapMark::Unique;
    Vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vec4 viewport{0.0f};  // x, y, width, height in pixels
    bool depthStencil = false;
};

class CameraTarget : public RenderTarget {
  public:
    CameraTarget(Renderer& renderer, std::string name, const CameraTargetDescription& description);

    const CameraTargetDescription& description() const { return description_; }
    SwapMark mark() const { return description_.mark; }
    // The colour attachment, whose texture others sample.
    FrameTarget& color() { return color_; }
    Texture* colorTexture() { return color_.colorTexture(); }
    // Fills the colour attachment with the clear colour.
    void clear();
    // A released target is no longer drawn into; its texture stays, empty, for whoever still holds it.
    bool released() const { return released_; }
    void release();

  private:
    CameraTargetDescription description_;
    FrameTarget color_;
    bool released_ = false;
};

class CameraTargets {
  public:
    explicit CameraTargets(Renderer& renderer) : renderer_(renderer) {}

    CameraTarget* create(const CameraTargetDescription& description);
    // The live target behind what a camera was given, or null (the screen, or a target made elsewhere).
    CameraTarget* find(const void* attached) const;
    const std::vector<std::unique_ptr<CameraTarget>>& all() const { return targets_; }

  private:
    Renderer& renderer_;
    std::vector<std::unique_ptr<CameraTarget>> targets_;
};

}  // namespace engine
