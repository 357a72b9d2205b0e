/*
 * Sets aside all its vertices at construction and later hands new positions to the routine it
 * shares with PointNode, so the node, material and colour stay as first set.
 */
#include "zarvoroot/common/script/quorinutility/PointRender.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"

namespace zarvoroot {

PointRender::PointRender(int count, const engine::Vec4& color)
    : vertexstream(std::make_shared<engine::VertexStream>()) {
    auto& world = engine::World::current();
    node = world.createEntity();
    render = world.createComponent<engine::RenderComponent>();
    node->attachComponent(render);
    vertexstream->declare(engine::vertex_attribute::kPosition, 4);
    // A negative count becomes zero; cast directly to size_t, -1 would ask for an enormous number
    // of vertices.
    vertexstream->reserve(static_cast<size_t>(std::max(count, 0)));
    render->setMaterialPath(kMaterial);
    // No index stream is given: points are drawn straight from the vertices in their order.
    render->setMesh(engine::RenderMode::Points, vertexstream, nullptr, engine::BufferUsage::Dynamic,
                    engine::BufferUsage::Static);
    render->createResource();
    render->setParameter(engine::predefined_slot::kPointColor, color);
}

void PointRender::SetShow(bool isshow) {
    RenderNode::setRenderProperty(*render, engine::render_property::kShow, isshow);
}

void PointRender::Update(const std::vector<engine::Vec2>& points_table) {
    PointNode::movePoints(vertexstream, *render, points_table);
}

}  // namespace zarvoroot
