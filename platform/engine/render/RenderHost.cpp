/*
 * Makes render objects and intermediate targets for a script and keeps ownership of them,
 * returning plain pointers. Textures are passed on to the renderer and not held here.
 */
#include "platform/engine/render/RenderHost.h"

#include "platform/engine/render/Renderer.h"

namespace engine {

RenderObject* RenderHost::createRenderObject(const std::string& material) {
    // Held through unique_ptr, so pointers already handed out stay valid when the vector grows. No
    // mesh means the full-screen quad.
    objects_.push_back(
        std::make_unique<RenderObject>(renderer_, renderer_.nextObjectId(), material, std::nullopt));
    return objects_.back().get();
}

RenderObject* RenderHost::createRenderObject(const std::string& material, RenderMesh mesh) {
    objects_.push_back(
        std::make_unique<RenderObject>(renderer_, renderer_.nextObjectId(), material, std::move(mesh)));
    return objects_.back().get();
}

FrameTarget* RenderHost::createTarget(SwapMark mark, Vec2 size) {
    return createTarget(TargetDescription{mark, size});
}

FrameTarget* RenderHost::createTarget(const TargetDescription& d) {
    // The number keeps target names apart in the draw log; it comes from the counter that also
    // numbers render objects.
    std::string name = "intermediate " + std::to_string(renderer_.nextObjectId());
    targets_.push_back(std::make_unique<FrameTarget>(renderer_, std::move(name), d.mark, d.size));
    targets_.back()->colorTexture()->setFilters(d.minFilter, d.magFilter);
    return targets_.back().get();
}

Texture* RenderHost::loadTexture(const std::string& path, const TextureOptions& options) {
    return renderer_.loadTexture(path, options);
}

RenderObject* RenderHost::renderObject(const std::string& material) const {
    // Searches in creation order, so the earliest of several objects with one material wins.
    for (const auto& o : objects_)
        if (renderer_.samePath(o->material(), material)) return o.get();
    return nullptr;
}

}  // namespace engine
