#pragma once
// The draw order of the 2D widgets: a layer number becomes the depth of the node's render bounding box,
// a single point at (1, 1, depth); the larger the layer, the further back the widget is drawn.
#include <optional>

#include "platform/math/Math.h"

namespace zarvoroot {

// The fields NodeUtils keeps on a widget once it has a layer.
struct DrawLayer {
    std::optional<double> layermin;  // the layer's depth
    engine::Vec3 min{0.0f};
    engine::Aabb bindbox;
};

namespace NodeUtils {

inline constexpr double kLayerSpacing = 10000;

// `node` offers SetBindBox and a DrawLayer field `drawlayer`.
template <class Node>
void SetLayer(Node& node, double layer, double screenheight = kLayerSpacing) {
    DrawLayer& d = node.drawlayer;
    d.layermin = -screenheight * layer;
    d.min = engine::Vec3(1, 1, static_cast<float>(*d.layermin));
    d.bindbox = engine::Aabb{d.min, d.min};
    node.SetBindBox(d.bindbox);
}

// Moves the widget within its layer by its height on the screen, so that of two widgets of one layer
// the lower covers the upper. Does nothing before SetLayer.
template <class Node>
void SetLayerFix(Node& node, const engine::Vec3& pos, double scale = 1) {
    DrawLayer& d = node.drawlayer;
    if (!d.layermin || scale == 0) return;
    const auto depth = static_cast<float>((*d.layermin - 2.0 * pos.y) / scale);
    d.min = engine::Vec3(1, 1, depth);
    d.bindbox = engine::Aabb{d.min, d.min};
    node.SetBindBox(d.bindbox);
}

}  // namespace NodeUtils
}  // namespace zarvoroot
