#pragma once
// A bare engine node drawing a disc of radius 1 as triangles with its own material, moved and scaled by
// its transform. The disc is a centre vertex at the centre offset and `pointcount` rim vertices one unit
// around it, counter-clockwise from the +x axis, joined by one triangle per rim edge; fewer than 3 rim
// points (or more than 16-bit indices reach) make no triangles. The resource is created at once, so the
// disc is drawn from construction.
#include <memory>
#include <string>

#include "platform/engine/Components.h"
#include "platform/engine/Entity.h"

namespace zarvoroot {

class CircleRender {
  public:
    CircleRender(const engine::Vec2& centeroffset, int pointcount, const std::string& material);

    void SetShow(bool isshow);
    void SetLocalPosition(const engine::Vec3& pos);
    void SetLocalScale(const engine::Vec3& scale);
    engine::Entity* GetNode() const { return node; }
    void SetParameter(const std::string& slot, const engine::ParamValue& value);
    // The camera, and so the render-queue layer, that draws the disc.
    void SetSequence(int s);

    engine::Entity* node = nullptr;
    engine::RenderComponent* render = nullptr;
    engine::TransformComponent* trans = nullptr;
    std::shared_ptr<engine::VertexStream> vertexstream;
    std::shared_ptr<engine::IndexStream> indicesstream;
};

}  // namespace zarvoroot
