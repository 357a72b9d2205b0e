/*
 * Draws points from one vertex stream shared with the render component. CreateResource fixes the
 * number of points, and Update then overwrites positions and hands the stream back for upload, so
 * CreateResource has to come first.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"

#include <algorithm>

#include "platform/engine/render/MaterialSystem.h"

namespace zarvoroot {

PointNode::PointNode() : vertexstream(std::make_shared<engine::VertexStream>()) {
    render->eraseProperty(engine::render_property::kCull);
}

bool PointNode::CreateResource(int count, const engine::Vec4& color, const std::string& material) {
    vertexstream->declare(engine::vertex_attribute::kPosition, 4);
    // A negative count becomes 0; cast directly to size_t it would turn into a huge number.
    vertexstream->reserve(static_cast<size_t>(std::max(count, 0)));
    bool ok = RenderNode::CreateResource(material, engine::RenderMode::Points, vertexstream);
    SetParameter(engine::predefined_slot::kPointColor, engine::ParamValue(color));
    return ok;
}

void PointNode::Update(const std::vector<engine::Vec2>& points_table) {
    movePoints(vertexstream, *render, points_table);
}

void PointNode::movePoints(const std::shared_ptr<engine::VertexStream>& stream,
                           engine::RenderComponent& render, const std::vector<engine::Vec2>& points_table) {
    const int pos = stream->attributeIndex(engine::vertex_attribute::kPosition);
    // With 3 vertices, 5 pairs write 3 points, and 2 pairs write 2.
    const size_t n = std::min(points_table.size(), stream->vertexCount());
    for (size_t i = 0; i < n; ++i)
        stream->set(pos, i, engine::Vec4(points_table[i].x, points_table[i].y, 0, 1));
    stream->markChanged(0, n);
    render.updateVertexStream(stream);
}

}  // namespace zarvoroot
