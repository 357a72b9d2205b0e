#pragma once
// How a camera with a target of its own draws: the target is cleared, every shown render object whose
// sequence equals the camera's is drawn into it in creation order (recorded in the draw log; a material
// with a CPU program, such as the copy material, writes the pixels), then the camera's enabled post
// effects run over the picture and their result becomes the target's.
#include <map>

namespace engine {

class World;
class Renderer;
class CameraComponent;
class CameraTarget;
class RenderComponent;

class ScenePass {
  public:
    ScenePass(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {}

    void drawCamera(const CameraComponent& camera, CameraTarget& target);

  private:
    void drawObject(const CameraComponent& camera, const RenderComponent& render);
    void runPostEffects(const CameraComponent& camera, CameraTarget& target);

    World& world_;
    Renderer& renderer_;
    // The draw log's number of each render component, given at its first draw.
    std::map<const RenderComponent*, int> ids_;
};

}  // namespace engine
