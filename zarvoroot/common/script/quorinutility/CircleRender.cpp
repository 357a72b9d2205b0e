/*
 * Builds the whole disc mesh once, in the constructor, as an indexed fan around a centre vertex.
 * The setters afterwards only pass values on to the transform or render component made there, so
 * moving, scaling or hiding the disc leaves its vertices untouched.
 */
#include "zarvoroot/common/script/quorinutility/CircleRender.h"

#include <cmath>
#include <numbers>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

namespace {

// The centre takes index 0, so the last rim vertex has an index equal to the point count; 65534
// still fits in uint16_t.
constexpr int kMaxRimPoints = 65534;

}  // namespace

CircleRender::CircleRender(const engine::Vec2& centeroffset, int pointcount, const std::string& material)
    : vertexstream(std::make_shared<engine::VertexStream>()),
      indicesstream(std::make_shared<engine::IndexStream>()) {
    auto& world = engine::World::current();
    node = world.createEntity();
    render = world.createComponent<engine::RenderComponent>();
    trans = world.createComponent<engine::TransformComponent>();
    node->attachComponent(trans);
    node->attachComponent(render);

    const int pos = vertexstream->declare(engine::vertex_attribute::kPosition, 4);
    // A count outside the range leaves both streams empty, but the node and its components are
    // still set up, so the setters keep working.
    if (pointcount >= 3 && pointcount <= kMaxRimPoints) {
        const auto n = static_cast<size_t>(pointcount);
        vertexstream->reserve(n + 1);
        vertexstream->set(pos, 0, engine::Vec4(centeroffset, 0, 1));
        for (size_t k = 0; k < n; ++k) {
            // Dividing by n, not n - 1, keeps the last point off the first: 4 points lie at 0, 90,
            // 180 and 270 degrees.
            const double a = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
            vertexstream->set(pos, k + 1,
                              engine::Vec4(centeroffset.x + static_cast<float>(std::cos(a)),
                                           centeroffset.y + static_cast<float>(std::sin(a)), 0, 1));
            // The last triangle closes the rim by returning to vertex 1. For n = 4 the triangles
            // are (0,1,2), (0,2,3), (0,3,4) and (0,4,1).
            const auto next = static_cast<uint16_t>(k + 1 == n ? 1 : k + 2);
            indicesstream->values.insert(indicesstream->values.end(),
                                         {0, static_cast<uint16_t>(k + 1), next});
        }
    }
    render->setMaterialPath(material);
    render->setMesh(engine::RenderMode::Triangles, vertexstream, indicesstream, engine::BufferUsage::Dynamic,
                    engine::BufferUsage::Static);
    render->createResource();
}

void CircleRender::SetShow(bool isshow) {
    RenderNode::setRenderProperty(*render, engine::render_property::kShow, isshow);
}

void CircleRender::SetLocalPosition(const engine::Vec3& pos) {
    trans->setLocalPosition(pos);
}

void CircleRender::SetLocalScale(const engine::Vec3& scale) {
    trans->setLocalScale(scale);
}

void CircleRender::SetParameter(const std::string& slot, const engine::ParamValue& value) {
    render->setParameter(slot, value);
}

void CircleRender::SetSequence(int s) {
    render->setSequence(s);
}

}  // namespace zarvoroot
