/*
 * Walks the world's entities and copies what a test needs into plain records. shownWidgets
 * filters, classifies and sorts; textsOnScreen keeps that order and takes only the text entries,
 * while the other two queries read components directly and so also answer for entities that are
 * not shown. Nothing is cached, and the records hold raw pointers that are good only while their
 * entities live.
 */
#include "platform/engine/scene/SceneQuery.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/scene/BoneAnimation.h"

namespace engine {

namespace {

constexpr float kLayerSpacing = 10000;

// The extent of the positions of a mesh in node units.
Vec2 meshExtent(const RenderComponent& r) {
    const auto& stream = r.vertexStreamObject();
    if (!stream) return Vec2(0.0f);
    int pos = stream->attributeIndex(vertex_attribute::kPosition);
    // An empty stream must leave before the loop: the infinite start values would otherwise give
    // an extent of minus infinity.
    if (pos < 0 || stream->vertexCount() == 0) return Vec2(0.0f);
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (size_t v = 0; v < stream->vertexCount(); ++v) {
        Vec4 p = stream->get(pos, v);
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return hi - lo;
}

}  // namespace

std::vector<ShownWidget> shownWidgets(World& world) {
    std::vector<ShownWidget> out;
    for (const auto& e : world.entities()) {
        if (!e) continue;
        auto* r = e->get<RenderComponent>();
        if (!r || !r->hasProperty(render_property::kShow)) continue;
        auto* anim = e->get<BoneAnimationComponent>();
        // With a bone animation, its own resource decides; the render component's state is then
        // not asked.
        if (anim ? !anim->created() : !r->created()) continue;
        auto* t = e->get<TransformComponent>();
        Vec3 pos = t ? t->worldPosition() : Vec3(0.0f);
        Vec3 scale = t ? t->worldScale() : Vec3(1.0f);
        ShownWidget w;
        w.entity = e.get();
        w.render = r;
        w.position = Vec2(pos);
        Texture* diffuse = r->texture(predefined_slot::kDiffuseTexture);
        if (anim) {
            w.kind = "animation";
            w.animation = anim->playing();
            // A mirrored node has a negative scale; abs keeps the size positive.
            w.size = glm::abs(anim->size() * Vec2(scale));
        } else if (diffuse && !diffuse->text().empty()) {
            w.kind = "text";
            w.text = diffuse->text();
            w.size = glm::abs(meshExtent(*r) * Vec2(scale));
        } else {
            w.kind = "picture";
            w.picture = diffuse ? diffuse->path() : std::string();
            // A picture's size is the scale alone: scale (200, -50) gives 200 by 50 whatever the
            // mesh.
            w.size = glm::abs(Vec2(scale));
        }
        // A box with min z -30000 is on layer 3; at position z 0 and scale 1 its depth is -30000,
        // so a higher layer sorts further back.
        const float boxDepth = r->bindBox().min.z;
        w.depth = pos.z + boxDepth * scale.z;
        w.layer = -boxDepth / kLayerSpacing;
        out.push_back(std::move(w));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ShownWidget& a, const ShownWidget& b) { return a.depth < b.depth; });
    return out;
}

std::vector<const Entity*> entitiesWithTexture(World& world, const std::string& path) {
    std::vector<const Entity*> out;
    for (const auto& e : world.entities()) {
        auto* r = e ? e->get<RenderComponent>() : nullptr;
        if (!r) continue;
        for (const auto& [slot, tex] : r->boundTextures())
            if (tex && tex->path() == path) {
                out.push_back(e.get());
                // One match is enough, so an entity with the texture in two slots is listed once.
                break;
            }
    }
    return out;
}

std::vector<std::string> textsOnScreen(World& world) {
    std::vector<std::string> out;
    for (const auto& w : shownWidgets(world))
        if (w.kind == "text") out.push_back(w.text);
    return out;
}

std::string playingAnimation(const Entity* entity) {
    auto* anim = entity ? entity->get<BoneAnimationComponent>() : nullptr;
    return anim ? anim->playing() : std::string();
}

}  // namespace engine
