#pragma once
// A bare engine node drawing a fixed number of points whose positions are replaced every frame, such as
// detected landmarks; the "POINT_COLOR" slot must be registered and published before one is built.
#include <memory>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/engine/Entity.h"

namespace zarvoroot {

class PointRender {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/pointrender.material";

    // `count` points at (0, 0, 0, 0), drawn in `color`.
    PointRender(int count, const engine::Vec4& color);

    void SetShow(bool isshow);
    // Point i moves to (x, y, 0, 1); the points after the list keep theirs, pairs beyond the count are
    // dropped.
    void Update(const std::vector<engine::Vec2>& points_table);

    engine::Entity* node = nullptr;
    engine::RenderComponent* render = nullptr;
    std::shared_ptr<engine::VertexStream> vertexstream;
};

}  // namespace zarvoroot
