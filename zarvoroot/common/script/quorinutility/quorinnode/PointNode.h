#pragma once
// A render node drawing a cloud of points whose positions are rewritten in place every frame.
#include <memory>
#include <string>
#include <vector>

#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class PointNode : public RenderNode {
  public:
    // Makes the vertex stream and turns culling off.
    PointNode();

    // `count` points at (0, 0, 0, 0), drawn as points in `color` (the predefined point-colour slot).
    bool CreateResource(int count, const engine::Vec4& color, const std::string& material);
    // Point i moves to (x, y, 0, 1); points after the list keep theirs, pairs beyond the count are dropped.
    void Update(const std::vector<engine::Vec2>& points_table);
    // The same on any point stream and the render component that uploads it.
    static void movePoints(const std::shared_ptr<engine::VertexStream>& stream,
                           engine::RenderComponent& render, const std::vector<engine::Vec2>& points_table);

    using RenderNode::CreateResource;

    std::shared_ptr<engine::VertexStream> vertexstream;
};

}  // namespace zarvoroot
