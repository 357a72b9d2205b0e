#pragma once
// A render node drawing a disc as a triangle fan, with a radius attribute per vertex (0 at the centre,
// 1 on the rim).
#include <memory>
#include <string>

#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class CircleNode : public RenderNode {
  public:
    static constexpr const char* kRadiusAttribute = "ATTRIBUTE_RADIUS";

    // Registers and publishes the radius attribute slot, then makes and declares both streams.
    CircleNode();

    // A fan of `pointcount` rim points of `radius` around the origin, the centre moved by `centeroffset`.
    // Fewer than 3 or more than 65535 rim points make no disc and give false.
    bool CreateResource(const engine::Vec2& centeroffset, float radius, int pointcount,
                        const std::string& material);

    using RenderNode::CreateResource;

    std::shared_ptr<engine::VertexStream> vertexstream;
    std::shared_ptr<engine::IndexStream> indicesstream;
};

}  // namespace zarvoroot
