#pragma once
// What a post-effect entity offers its script: render objects from materials (a full-screen quad, a static
// mesh or replaceable streams), intermediate targets by swap mark and size, and textures from files.
// The host owns what it makes, for the entity's life.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/FrameTarget.h"
#include "platform/engine/render/RenderObject.h"

namespace engine {

class Renderer;

// An intermediate target asked for with filters.
struct TargetDescription {
    SwapMark mark = SwapMark::Unique;
    Vec2 size{0.0f};
    TextureFilter minFilter = TextureFilter::Linear;
    TextureFilter magFilter = TextureFilter::Linear;
};

// Handed to every draw: the renderer and the camera whose chain runs.
struct Pipeline {
    Renderer* renderer = nullptr;
    const void* camera = nullptr;
};

class RenderHost {
  public:
    explicit RenderHost(Renderer& renderer) : renderer_(renderer) {}

    RenderObject* createRenderObject(const std::string& material);
    RenderObject* createRenderObject(const std::string& material, RenderMesh mesh);
    FrameTarget* createTarget(SwapMark mark, Vec2 size);
    FrameTarget* createTarget(const TargetDescription& description);
    // Loads a picture synchronously; the texture lives as long as the world.
    Texture* loadTexture(const std::string& path, const TextureOptions& options);

    const std::vector<std::unique_ptr<RenderObject>>& renderObjects() const { return objects_; }
    // The first render object made from that material (both spellings of a scheme path match).
    RenderObject* renderObject(const std::string& material) const;
    const std::vector<std::unique_ptr<FrameTarget>>& targets() const { return targets_; }
    Renderer& renderer() { return renderer_; }

  private:
    Renderer& renderer_;
    std::vector<std::unique_ptr<RenderObject>> objects_;
    std::vector<std::unique_ptr<FrameTarget>> targets_;
};

}  // namespace engine
