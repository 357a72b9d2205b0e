/*
 * Draws one camera's scene into the camera's own target and then lays the post effects over it.
 * drawCamera selects the world's components and hands each one to drawObject, which copies the
 * component's parameters into a temporary RenderObject and passes that to the renderer. If an
 * effect is enabled, runPostEffects takes the finished picture through the renderer's image chain
 * for the camera and back into the target.
 */
#include "platform/engine/render/ScenePass.h"

#include <variant>

#include "platform/engine/World.h"
#include "platform/engine/render/CameraTarget.h"

namespace engine {

namespace {

// A component's parameter into the object's slot; texts have no slot value and are left out.
void setSlot(RenderObject& object, const std::string& slot, const ParamValue& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // SlotValue has no plain float, so a number goes in as a Vec1.
            if constexpr (std::is_same_v<T, float>)
                object.setValue(slot, Vec1(x));
            else if constexpr (std::is_same_v<T, std::shared_ptr<const Vec2Array>>) {
                // A null array pointer leaves the slot unset.
                if (x) object.setValue(slot, *x);
            } else if constexpr (!std::is_same_v<T, std::string>)
                object.setValue(slot, x);
        },
        v);
}

// Entries may be null, and an effect counts only when it is both created and enabled; without one
// the two pixel copies of runPostEffects are skipped.
bool hasEnabledEffects(const CameraComponent& camera) {
    for (const PostEffectEntity* e : camera.postEffects())
        if (e && e->created() && e->enabled()) return true;
    return false;
}

}  // namespace

void ScenePass::drawCamera(const CameraComponent& camera, CameraTarget& target) {
    target.clear();
    target.color().makeCurrent();
    for (const auto& c : world_.components()) {
        if (!c) continue;
        const auto* render = dynamic_cast<const RenderComponent*>(c.get());
        if (render && render->sequence() == camera.sequence() && render->created() &&
            render->hasProperty(render_property::kShow))
            drawObject(camera, *render);
    }
    // The objects are all drawn by now, so the target stops being current before the effects run.
    renderer_.setCurrentTarget(nullptr);
    if (hasEnabledEffects(camera)) runPostEffects(camera, target);
}

void ScenePass::drawObject(const CameraComponent& camera, const RenderComponent& render) {
    // The 0 is inserted only for a component not met before, so each takes one number from the
    // renderer's counter and keeps it from frame to frame.
    auto [it, fresh] = ids_.try_emplace(&render, 0);
    if (fresh) it->second = renderer_.nextObjectId();
    const std::string& material =
        render.materialPath().empty() ? render.materialText() : render.materialPath();
    RenderObject object(renderer_, it->second, material, std::nullopt);
    for (const auto& [slot, value] : render.parameters()) setSlot(object, slot, value);
    for (const auto& [slot, value] : render.arrayParameters()) object.setValue(slot, value);
    for (const auto& [slot, texture] : render.boundTextures())
        if (texture) object.setValue(slot, static_cast<const Texture*>(texture));
    Pipeline pipeline{&renderer_, &camera};
    renderer_.draw(pipeline, object);
}

void ScenePass::runPostEffects(const CameraComponent& camera, CameraTarget& target) {
    // runCamera works on the renderer's image for the camera, not on this target, so the picture
    // has to be copied there first.
    renderer_.cameraImage(camera).pixels().copyFrom(target.color().pixels());
    renderer_.runCamera(camera);
    // Without a result the target keeps the picture as the objects left it.
    if (const FrameTarget* result = renderer_.cameraResult(camera))
        target.color().pixels().copyFrom(result->pixels());
}

}  // namespace engine
