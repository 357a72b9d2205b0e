/*
 * Fills the disc's vertex and index streams on the CPU and passes them to the inherited render
 * node. The constructor declares position, texture coordinate and radius in that order, and
 * CreateResource writes them by the numbers 0, 1 and 2, so both must change together.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/CircleNode.h"

#include <cmath>
#include <numbers>

#include "platform/engine/World.h"

namespace zarvoroot {

CircleNode::CircleNode()
    : vertexstream(std::make_shared<engine::VertexStream>()),
      indicesstream(std::make_shared<engine::IndexStream>()) {
    auto& materials = engine::World::current().resources().materials();
    materials.publish(kRadiusAttribute,
                      materials.registerSlot(kRadiusAttribute, engine::SlotKind::VertexAttribute));
    vertexstream->declare(engine::vertex_attribute::kPosition, 4);
    vertexstream->declare(engine::vertex_attribute::kTexCoord0, 2);
    vertexstream->declare(kRadiusAttribute, 1);
}

bool CircleNode::CreateResource(const engine::Vec2& centeroffset, float radius, int pointcount,
                                const std::string& material) {
    // The highest index equals pointcount and is stored as uint16_t, so 65535 is the last value
    // that fits.
    if (pointcount < 3 || pointcount > 65535) return false;
    const size_t n = static_cast<size_t>(pointcount);
    vertexstream->reserve(n + 1);
    indicesstream->values.clear();
    indicesstream->values.reserve(n + 2);
    vertexstream->set(0, 0, engine::Vec4(centeroffset.x, centeroffset.y, 0, 1));
    vertexstream->set(1, 0, {0, 0});
    vertexstream->set(2, 0, {0});
    indicesstream->values.push_back(0);
    for (size_t i = 1; i <= n; ++i) {
        // The rim runs counter-clockwise with y up: four points of radius 1 are (-1, 0), (0, -1),
        // (1, 0), (0, 1).
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        const auto x = static_cast<float>(-radius * std::sin(a));
        const auto y = static_cast<float>(radius * std::cos(a));
        vertexstream->set(0, i, engine::Vec4(x, y, 0, 1));
        vertexstream->set(1, i, {x, y});
        vertexstream->set(2, i, {1});
        indicesstream->values.push_back(static_cast<uint16_t>(i));
    }
    // Repeating the first rim index closes the fan: four points give 0, 1, 2, 3, 4, 1.
    indicesstream->values.push_back(1);
    return RenderNode::CreateResource(material, engine::RenderMode::TriangleFan, vertexstream, indicesstream);
}

}  // namespace zarvoroot
